#include "game/cafe/items/FoodReceiverAnimations.h"

#include "game/cafe/input/IInputService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"

namespace Content::Scripts::Cafe::Items {

FoodReceiverAnimations::FoodReceiverAnimations(Engine::Animator* a, InputTrigger* trigger,
                                               Progress::ProgressHandler* handler)
    : animator(a), inputTrigger(trigger), progressHandler(handler) {}

void FoodReceiverAnimations::Awake() {
    if (auto* handler = progressHandler.Get()) {
        handler->Init(CheckInterval);
        doneSubscription = handler->OnProcessingDone.Add([this] { TryOpen(); });
    }
    if (auto* trigger = inputTrigger.Get()) {
        enterSubscription = trigger->OnInputTriggerEnter.Add([this] { OnEnter(); });
        exitSubscription = trigger->OnInputTriggerExit.Add([this] { OnExit(); });
    }
}

// Started here rather than once at creation: hiding the counter (an area not yet bought) ends the
// timer's routine, and the checks have to come back when it is shown again.
void FoodReceiverAnimations::OnEnable() {
    if (auto* handler = progressHandler.Get()) handler->StartProgress();
}

void FoodReceiverAnimations::OnEnter() {
    canBeOpened = true;
    Open();
}

void FoodReceiverAnimations::OnExit() {
    canBeOpened = false;
    isOpened = false;
    if (auto* a = animator.Get()) a->SetBool(OpenedHash, false);
}

void FoodReceiverAnimations::TryOpen() {
    if (canBeOpened && !isOpened) Open();
}

void FoodReceiverAnimations::Open() {
    if (inputService && Engine::Math::SqrMagnitude(inputService->Axis()) > 0.0001f) return;
    isOpened = true;
    if (auto* a = animator.Get()) a->SetBool(OpenedHash, true);
}

}  // namespace Content::Scripts::Cafe::Items
