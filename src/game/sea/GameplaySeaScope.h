#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AssetProviderService;
class AudioService;
class HapticService;
class SceneService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}

namespace Content::Scripts::Scopes {

// The sea's start component: runs the dive's set-up while the sea scene is being built, so the
// level exists before any sea component's first frame: the chosen level (with its depth bar and
// boss room), the way back up armed, the sea music. Until the dive has its full ending, swimming
// into the level's exit takes the diver straight back to the cafe, once.
class GameplaySeaScope : public Engine::Injectable<GameplaySeaScope> {
public:
    void Construct(Sea::Level::SeaLevelService& seaLevelService, Services::HapticService& hapticService,
                   Services::AudioService& audioService, Services::SceneService& sceneService,
                   Services::AssetProviderService& assetProviderService);
    // Called by the sea scene once its container has wired every component; once only.
    void StartSequence();

    bool HasStarted() const { return started; }
    bool IsLeaving() const { return leaving; }

private:
    void BackCaffe();

    bool started = false;
    bool leaving = false;
    Engine::Subscription exitSubscription;
    Sea::Level::SeaLevelService* seaLevelService = nullptr;
    Services::HapticService* hapticService = nullptr;
    Services::AudioService* audioService = nullptr;
    Services::SceneService* sceneService = nullptr;
    Services::AssetProviderService* assetProviderService = nullptr;
};

}  // namespace Content::Scripts::Scopes
