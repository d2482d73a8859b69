/*
 * Takes payment for a marker in small steps. Only the Available state enables the trigger;
 * entering it starts a routine that waits for the player to stand still, fixes a step size and
 * calls AddProgress until the price is met or payment ends. The paying flag links that routine
 * with EndProgress, which may stop it from outside or from within one of its own steps. SetData
 * and Construct must come before Init, and services are held as plain pointers, so they must
 * outlive the marker.
 */
#include "game/cafe/marker/Marker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/cafe/input/IInputService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/marker/MarkerView.h"
#include "game/config/MarkerSO.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Cafe::Markers {

using SO::EResourceType;

void Marker::SetData(const SO::MarkerSO* markerConfig, Items::InputTrigger* trigger, MarkerView* markerView) {
    config = markerConfig;
    inputTrigger = trigger;
    view = markerView;
}

void Marker::Construct(Player::Caffe::Wallet& walletService, Player::Caffe::CurrencyDispenseService* dispense,
                       Services::IInputService& input, Content::Scripts::Storage::StorageService& storage,
                       Services::AudioService* audio, Services::HapticService* haptic) {
    wallet = &walletService;
    currencyDispenseService = dispense;
    inputService = &input;
    storageService = &storage;
    audioService = audio;
    hapticService = haptic;
}

void Marker::Init(const Save::SavesDataObject::MarkerData& data) {
    if (!config) {
        Engine::Log::Error("Marker \"" + GetGameObject().Name() + "\" has no config; it stays hidden");
        return;
    }
    // The saved amount is what was still due, so progress restarts at zero against it: with 40 of
    // 100 paid, the record holds 60 and the marker now asks for 60. Zero or less means the full
    // Cost.
    neededAmount = data.RequiredAmount > 0 ? data.RequiredAmount : config->Cost;
    currentProgress = 0;
    if (Items::InputTrigger* trigger = inputTrigger.Get()) {
        enterSubscription = trigger->OnInputTriggerEnter.Add([this] { StartProgress(); });
        exitSubscription = trigger->OnInputTriggerExit.Add([this] { EndProgress(); });
    }
    if (MarkerView* v = view.Get()) {
        v->UpdateVisuals(currentMarkerState);
        v->UpdateProgress(0, neededAmount);
    }
    // Until ChangeState makes the marker Available, this keeps the trigger off.
    SetTriggerActive(TriggerIsActive());
}

void Marker::ChangeState(EMarkerState state) {
    if (state == currentMarkerState) return;
    currentMarkerState = state;
    if (MarkerView* v = view.Get()) v->UpdateVisuals(state);
    SetTriggerActive(TriggerIsActive());
}

void Marker::StartProgress() {
    if (currentMarkerState != EMarkerState::Available || !wallet || !inputService) return;
    // Ends the earlier routine first, so two of them never withdraw side by side.
    if (paying) EndProgress();
    // Set before the routine starts: it runs its first steps at once.
    paying = true;
    paymentRoutine = StartRoutine(HandleProgress());
}

void Marker::EndProgress() {
    // AddProgress can call this from inside the routine, whose code then runs on to its next
    // check; the cleared flag is what tells it to leave.
    paying = false;
    if (paymentRoutine.IsRunning()) StopRoutine(paymentRoutine);
    StopEffects();
    paymentRoutine.Reset();
}

void Marker::StopEffects() {
    if (currencyDispenseService) currencyDispenseService->StopDispense();
    if (audioService) audioService->StopLoopedSound();
}

Engine::Routine Marker::HandleProgress() {
    while (true) {
        const Engine::Vector2 axis = inputService->Axis();
        // Compares squared lengths: a deflection of 0.03 gives 0.0009 and counts as at rest, 0.04
        // gives 0.0016 and waits another frame.
        if (axis.x * axis.x + axis.y * axis.y <= StandStillAxis) break;
        co_await Engine::NextFrame{};
    }

    const int money = wallet->GetAmount(EResourceType::Money);
    // The step is fixed once per visit, so that paying takes about BaseCompleteTime whatever the
    // sum. For 2 seconds there are 50 ticks: 120 due gives 2.4, rounded up to 3 a step, done in 40
    // steps. With only 30 in the wallet the step is 1.
    const float ticks = config->BaseCompleteTime / StepDelay;
    const int toPay = std::max(0, std::min(money, neededAmount));
    // A complete time shorter than one tick pays everything in one step.
    const int step = ticks > 1.0f ? static_cast<int>(std::ceil(static_cast<float>(toPay) / ticks)) : toPay;
    // Leaves before any coins or sound have started, so there are no effects to stop.
    if (step <= 0) {
        paying = false;
        co_return;
    }

    const float flightTime = currencyDispenseService
                                 ? currencyDispenseService->StartDispense(GetTransform().Position())
                                 : 0.0f;
    // Holds back the first withdrawal for the time the dispenser returned; without a dispenser,
    // payment begins at once.
    if (flightTime > 0.0f) co_await Engine::WaitForSeconds(flightTime);

    if (audioService) audioService->PlayLoopedSound(Services::AudioService::ESoundFxType::BuildLoop);
    // Pulses spread over the whole price; a marker set to none stays quiet.
    const int hapticsAmount = config->HapticsAmount;
    // The lower bound of 1 avoids dividing by zero when no pulses are wanted. A price of 100 with
    // 5 pulses gives one for every 20 paid.
    const float hapticStep = static_cast<float>(neededAmount) / static_cast<float>(std::max(1, hapticsAmount));
    float nextThreshold = hapticStep;
    double lastPulse = Engine::Time::TimeSinceStart();

    while (true) {
        if (currentProgress >= neededAmount) {
            TryCompleteMarker();
            StopEffects();
            paying = false;
            co_return;
        }
        AddProgress(step);
        const double now = Engine::Time::TimeSinceStart();
        if (hapticsAmount > 0 && nextThreshold <= static_cast<float>(currentProgress) &&
            now - lastPulse >= config->HapticDelay) {
            if (hapticService) hapticService->PlayHaptic();  // it checks the vibration setting
            // Moves up by one threshold per pulse, so a step that crosses several leaves the rest
            // to later ticks, at least HapticDelay apart.
            nextThreshold += hapticStep;
            lastPulse = now;
        }
        // Money ran out (EndProgress stopped this routine from inside the step) or the marker
        // completed and hid: nothing more to pay.
        if (!paying || currentMarkerState != EMarkerState::Available) {
            // If paying is still set, EndProgress has not run and the dispenser may still be
            // going; completing the marker stops only the sound.
            if (paying) StopEffects();
            paying = false;
            co_return;
        }
        co_await Engine::WaitForSeconds(StepDelay);
    }
}

void Marker::AddProgress(int amount) {
    if (!wallet || !storageService || !config) return;
    // Never take more than is still due: a rounded-up step must not overshoot the price.
    amount = std::min(amount, RequiredAmount());
    while (!wallet->HasEnough(EResourceType::Money, amount)) {
        if (amount <= 0) {
            EndProgress();
            return;
        }
        // Halves the step until the wallet can cover it: with 3 left and a step of 10 it tries 10,
        // 5 and 2, pays 2, and the next step pays the last 1.
        amount /= 2;
    }
    if (amount <= 0) return;  // nothing due
    wallet->Withdraw(EResourceType::Money, amount);
    currentProgress += amount;
    if (MarkerView* v = view.Get()) v->UpdateProgress(currentProgress, neededAmount);
    // Stores the remainder, which Init reads back as the new price. It is written before
    // completion, so listeners to OnProgressCompleted find the last payment already recorded.
    storageService->SavesDataObject().Markers().SetData(Save::SavesDataObject::MarkerData(config->SaveID, neededAmount - currentProgress));
    TryCompleteMarker();
}

void Marker::TryCompleteMarker() {
    // The state check makes completion happen once: after the change to Hided, further calls
    // return here.
    if (currentProgress < neededAmount || currentMarkerState != EMarkerState::Available) return;
    // Raised before the state changes, so listeners still see the marker as Available.
    OnProgressCompleted.Invoke();
    ChangeState(EMarkerState::Hided);
    if (audioService) {
        audioService->PlayFxSound(Services::AudioService::ESoundFxType::BuildComplete, GetTransform().Position());
        audioService->StopLoopedSound();
    }
}

void Marker::SetTriggerActive(bool value) {
    if (Items::InputTrigger* trigger = inputTrigger.Get()) trigger->SetEnabled(value);
}

}  // namespace Content::Scripts::Cafe::Markers
