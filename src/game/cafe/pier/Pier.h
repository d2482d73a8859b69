#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class LevelSelectorService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}

namespace Content::Scripts::Cafe::Transition {

// One pier at the end of the ramp, one per sea level: standing on its spot until the fill is
// full chooses its level and raises OnEntered (the ramp then dives). A pier whose level is still
// closed (the previous level's boss unbeaten) shows its lock and starts nothing.
class Pier : public Engine::Injectable<Pier> {
public:
    struct Parts {
        Engine::GameObject* enableVisuals = nullptr;   // shown while the level is open
        Engine::GameObject* disableVisuals = nullptr;  // shown while it is closed
        int levelIndex = 0;                            // 0 for the first sea level
        Items::InputTrigger* enterTrigger = nullptr;
        Progress::ProgressHandler* progressHandler = nullptr;
        Engine::GameObject* progressFill = nullptr;  // optional: scaled along x by the fill
    };
    // Scene data.
    void SetData(const Parts& parts);
    void Construct(Services::LevelSelectorService& levelSelectorService, Content::Scripts::Storage::StorageService& storageService);

    // By the ramp; finished at Construct when the pier is wired after the ramp.
    void Init(float enterDuration);
    void StartProgress();
    void StopProgress();
    void EnteringDone();

    Engine::Event<> OnEntered;

    int SeaLevelIndex() const { return levelIndex; }
    bool IsOpen() const { return isOpen; }
    Engine::Transform* TutorialTarget() const;
    Items::InputTrigger* EnterTrigger() const { return enterTrigger.Get(); }
    Progress::ProgressHandler* Progress() const { return progressHandler.Get(); }

private:
    void ShowFill(float progress);

    Engine::Ref<Engine::GameObject> enableVisuals;
    Engine::Ref<Engine::GameObject> disableVisuals;
    int levelIndex = 0;
    Engine::Ref<Items::InputTrigger> enterTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    Engine::Ref<Engine::GameObject> progressFill;
    Services::LevelSelectorService* levelSelector = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    bool isOpen = true;
    bool initRequested = false;
    float enterDuration = 2.5f;
    Engine::Subscription enterSubscription, exitSubscription, doneSubscription, fillSubscription, stopSubscription;
};

}  // namespace Content::Scripts::Cafe::Transition
