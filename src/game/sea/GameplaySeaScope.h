#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AudioService;
class HapticService;
namespace Sea {
class SeaUiService;
}
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}
namespace Content::Scripts::Sea::Transition {
class SeaTransitionService;
}

namespace Content::Scripts::Scopes {

// The sea's start component: runs the dive's set-up while the sea scene is being built, so the
// level exists before any sea component's first frame: the sea's screens, the chosen level (with
// its depth bar and boss room), the end of the dive armed, the sea music.
class GameplaySeaScope : public Engine::Injectable<GameplaySeaScope> {
public:
    void Construct(Services::Sea::SeaUiService& seaUiService, Sea::Level::SeaLevelService& seaLevelService,
                   Sea::Transition::SeaTransitionService& seaTransitionService,
                   Services::HapticService& hapticService, Services::AudioService& audioService);
    // Called by the sea scene once its container has wired every component; once only.
    void StartSequence();

    bool HasStarted() const { return started; }

private:
    bool started = false;
    Services::Sea::SeaUiService* seaUiService = nullptr;
    Sea::Level::SeaLevelService* seaLevelService = nullptr;
    Sea::Transition::SeaTransitionService* seaTransitionService = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Scopes
