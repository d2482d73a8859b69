/*
 * Forwards each call to its service and does nothing when that service is null, so callers need
 * not check for it.
 */
#include "game/cafe/items/ServiceHandOverFeedback.h"

#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"

namespace Content::Scripts::Cafe::Items {

void ServiceHandOverFeedback::PlayLightPulse() {
    if (hapticService) hapticService->PlayHaptic();
}

void ServiceHandOverFeedback::PlayTap(const Engine::Vector3& position) {
    if (audioService) audioService->PlayFxSound(Services::AudioService::ESoundFxType::Tap, position);
}

}  // namespace Content::Scripts::Cafe::Items
