#include "game/cafe/pier/Pier.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>

namespace Content::Scripts::Cafe::Transition {

void Pier::SetData(const Parts& parts) {
    enableVisuals = Engine::Ref<Engine::GameObject>(parts.enableVisuals);
    disableVisuals = Engine::Ref<Engine::GameObject>(parts.disableVisuals);
    levelIndex = parts.levelIndex;
    enterTrigger = Engine::Ref<Items::InputTrigger>(parts.enterTrigger);
    progressHandler = Engine::Ref<Progress::ProgressHandler>(parts.progressHandler);
    progressFill = Engine::Ref<Engine::GameObject>(parts.progressFill);
}

void Pier::Construct(Services::LevelSelectorService& selector, Content::Scripts::Storage::StorageService& storage) {
    levelSelector = &selector;
    storageService = &storage;
    // The ramp may have set its piers up before the container reached them.
    if (initRequested) Init(enterDuration);
}

Engine::Transform* Pier::TutorialTarget() const {
    Items::InputTrigger* trigger = enterTrigger.Get();
    return trigger ? &trigger->GetTransform() : nullptr;
}

void Pier::Init(float duration) {
    enterDuration = duration;
    initRequested = true;
    if (!storageService) return;  // finished when the pier gets its collaborators
    Items::InputTrigger* trigger = enterTrigger.Get();
    Progress::ProgressHandler* progress = progressHandler.Get();
    if (!trigger || !progress) {
        Engine::Log::Error("Pier '{}': no enter spot or fill timer; nobody dives from it", GetGameObject().Name());
        return;
    }
    progress->Init(enterDuration);
    enterSubscription = trigger->OnInputTriggerEnter.Add([this] { StartProgress(); });
    exitSubscription = trigger->OnInputTriggerExit.Add([this] { StopProgress(); });
    doneSubscription = progress->OnProcessingDone.Add([this] { EnteringDone(); });
    fillSubscription = progress->OnProgressChanged.Add([this](float p) { ShowFill(p); });
    stopSubscription = progress->OnProcessingStopped.Add([this] { ShowFill(0.0f); });
    ShowFill(0.0f);
    // The first level is always open; its looks stay as the scene made them. Asking for the boss of
    // "level -1" would only leave a junk record in the save.
    if (levelIndex == 0) return;
    isOpen = storageService->SavesDataObject().SeaData().GetBossComplete(levelIndex - 1);
    if (auto* on = enableVisuals.Get()) on->SetActive(isOpen);
    if (auto* off = disableVisuals.Get()) off->SetActive(!isOpen);
}

void Pier::StartProgress() {
    // A locked level is not entered: the lock says why, and the chosen level stays what it was.
    if (!isOpen) return;
    if (levelSelector) levelSelector->SetLevelIndex(levelIndex);
    if (auto* progress = progressHandler.Get()) progress->StartProgress();
}

void Pier::StopProgress() {
    if (auto* progress = progressHandler.Get()) progress->StopProgress();
}

void Pier::EnteringDone() {
    StopProgress();
    OnEntered.Invoke();
}

void Pier::ShowFill(float progress) {
    if (auto* fill = progressFill.Get()) {
        Engine::Transform& t = fill->GetTransform();
        const Engine::Vector3 s = t.LocalScale();
        t.SetLocalScale({std::max(progress, 0.001f), s.y, s.z});
    }
}

}  // namespace Content::Scripts::Cafe::Transition
