/*
 * Adapts two game services to the feedback interface, so the components that use it depend on
 * neither.
 */
#pragma once

#include "game/cafe/items/IHandOverFeedback.h"

namespace Content::Scripts::Services {
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Cafe::Items {

// Hand-over feedback through the game's haptics and audio services.
class ServiceHandOverFeedback final : public IHandOverFeedback {
public:
    // Either pointer may be null: with only an audio service, taps sound and pulses are dropped.
    ServiceHandOverFeedback(Services::HapticService* hapticService, Services::AudioService* audioService)
        : hapticService(hapticService), audioService(audioService) {}
    void PlayLightPulse() override;
    void PlayTap(const Engine::Vector3& position) override;

private:
    // Borrowed, not owned: both services have to outlive this object.
    Services::HapticService* hapticService;
    Services::AudioService* audioService;
};

}  // namespace Content::Scripts::Cafe::Items
