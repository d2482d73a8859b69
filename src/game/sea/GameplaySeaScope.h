#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Scopes {

// The sea's start component: runs the dive's set-up while the sea scene is being built, so the
// level exists before any sea component's first frame.
class GameplaySeaScope : public Engine::Injectable<GameplaySeaScope> {
public:
    void Construct(Services::HapticService& hapticService, Services::AudioService& audioService);
    // Called by the sea scene once its container has wired every component; once only.
    void StartSequence();

    bool HasStarted() const { return started; }

private:
    bool started = false;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Scopes
