/*
 * Sets an animator flag from three events: entering the zone, leaving it, and a repeating timer.
 * Entering tries to open at once; if the player is still steering, the timer's ticks try again
 * until the stick rests or the player leaves. Awake hooks up the events and OnEnable starts the
 * timer.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Services {
class IInputService;
}

namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}

namespace Content::Scripts::Cafe::Items {

class InputTrigger;

// Opens a receiver (its "Opened" animation) once the player stands still in its zone, and closes it
// as soon as the player leaves.
class FoodReceiverAnimations : public Engine::Injectable<FoodReceiverAnimations> {
public:
    static constexpr int OpenedHash = Engine::Animator::StringToHash("Opened");
    static constexpr float CheckInterval = 0.2f;

    FoodReceiverAnimations(Engine::Animator* animator, InputTrigger* inputTrigger,
                           Progress::ProgressHandler* progressHandler);

    void Construct(Services::IInputService& inputService) { this->inputService = &inputService; }

    void Awake() override;
    void OnEnable() override;

    bool IsOpened() const { return isOpened; }

private:
    void OnEnter();
    void OnExit();
    void TryOpen();
    void Open();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<InputTrigger> inputTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    // While this is null the stand-still check is skipped, and being in the zone is enough to
    // open.
    Services::IInputService* inputService = nullptr;
    Engine::Subscription enterSubscription, exitSubscription, doneSubscription;
    // True with isOpened still false means the player is inside but has not stood still yet.
    bool canBeOpened = false;
    bool isOpened = false;
};

}  // namespace Content::Scripts::Cafe::Items
