#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"

namespace Content::Scripts::Services {
class AssetProviderService;
class LevelSelectorService;
class SceneService;
namespace Sea {
class CameraService;
class PlayerService;
class SeaUiService;
}  // namespace Sea
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}
namespace Content::Scripts::Sea::Oxygen {
class SeaOxygenService;
}
namespace Content::Scripts::UI {
class UiEndBannerView;
}

namespace Content::Scripts::Sea::Transition {

// The end of a dive, run once: swimming back out (a fade, then the cafe), beating the boss (the
// boss marked beaten in the save, the win banner), dying or running out of oxygen (their banners).
// The first ending wins; every later call in the same dive does nothing. The catch needs no step
// here: the drops put it in the wallet and the dive's record the moment they fell.
//
//     transition->InitTransition();   // once, right after the level is built
class SeaTransitionService : public Engine::Injectable<SeaTransitionService> {
public:
    // Scene data: seconds before the cafe loads, also the fade's length when leaving early.
    void SetData(float transitionDuration);

    void Construct(Services::SceneService& sceneService, Services::AssetProviderService& assetProviderService,
                   Services::Sea::SeaUiService& seaUiService, Level::SeaLevelService& seaLevelService,
                   Services::LevelSelectorService& levelSelectorService, Storage::StorageService& storageService,
                   Services::Sea::PlayerService* playerService, Services::Sea::CameraService* cameraService,
                   Oxygen::SeaOxygenService* oxygenService = nullptr);

    // Arms the level's exit, the boss fight's end and the oxygen's run-out; once, after
    // SeaLevelService::InitLevel.
    void InitTransition();

    void BackCaffe();
    void WinGame();
    void DeadPlayer();
    void OxygenFinish();
    // What each banner calls when it is over.
    void LoadCaffe();

    bool IsTransition() const { return isTransition; }
    float TransitionDuration() const { return transitionDuration; }

private:
    // The guard every ending starts with: false when an ending already runs.
    bool BeginEnding(const char* why);
    // The diver stops and is pulled out, and the camera lets it go.
    void StopDiver();
    // The banner's presentation, then the wait and the cafe.
    void PlayBanner(Content::Scripts::UI::UiEndBannerView* banner, const char* name);
    Engine::Routine ProcessTransition();

    float transitionDuration = 0.15f;
    bool isTransition = false;
    Engine::Subscription exitSubscription;
    Engine::Subscription bossSubscription;
    Engine::Subscription oxygenSubscription;
    Services::SceneService* sceneService = nullptr;
    Services::AssetProviderService* assetProviderService = nullptr;
    Services::Sea::SeaUiService* seaUiService = nullptr;
    Level::SeaLevelService* seaLevelService = nullptr;
    Services::LevelSelectorService* levelSelectorService = nullptr;
    Storage::StorageService* storageService = nullptr;
    Services::Sea::PlayerService* playerService = nullptr;
    Services::Sea::CameraService* cameraService = nullptr;
    Oxygen::SeaOxygenService* oxygenService = nullptr;
};

}  // namespace Content::Scripts::Sea::Transition
