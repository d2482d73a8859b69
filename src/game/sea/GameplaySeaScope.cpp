#include "game/sea/GameplaySeaScope.h"

#include "game/audio/AudioService.h"

namespace Content::Scripts::Scopes {

void GameplaySeaScope::Construct(Services::HapticService& haptics, Services::AudioService& audio) {
    hapticService = &haptics;
    audioService = &audio;
}

void GameplaySeaScope::StartSequence() {
    if (started) return;
    started = true;
    audioService->PlayMusicSea();
}

}  // namespace Content::Scripts::Scopes
