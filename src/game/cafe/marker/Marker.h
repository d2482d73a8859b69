#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/cafe/marker/EMarkerState.h"
#include "game/frame/save/SavesDataObject.h"

namespace Content::Scripts::SO {
class MarkerSO;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class IInputService;
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Player::Caffe {
class Wallet;
class CurrencyDispenseService;
}  // namespace Content::Scripts::Player::Caffe
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}

namespace Content::Scripts::Cafe::Markers {

class MarkerView;

// The pay-to-unlock spot in front of an area. While the player stands still on it, money goes
// from the wallet into it step by step; every step is saved, so a price can be paid in visits.
class Marker : public Engine::Injectable<Marker> {
public:
    static constexpr float StepDelay = 0.04f;         // seconds between two payment steps
    static constexpr float StandStillAxis = 0.001f;   // squared stick deflection that counts as at rest

    // Scene data. The buzz while paying is the config's (HapticsAmount, HapticDelay).
    void SetData(const SO::MarkerSO* config, Items::InputTrigger* inputTrigger, MarkerView* view);

    // The dispenser, audio and haptics may be missing (a test scene); the rest may not.
    void Construct(Player::Caffe::Wallet& wallet, Player::Caffe::CurrencyDispenseService* currencyDispenseService,
                   Services::IInputService& inputService, Content::Scripts::Storage::StorageService& storageService,
                   Services::AudioService* audioService, Services::HapticService* hapticService);

    void Init(const Save::SavesDataObject::MarkerData& data);
    void ChangeState(EMarkerState state);
    bool TriggerIsActive() const { return currentMarkerState == EMarkerState::Available; }
    void StartProgress();
    void EndProgress();
    void AddProgress(int amount);
    void TryCompleteMarker();

    const SO::MarkerSO* Config() const { return config; }
    EMarkerState CurrentState() const { return currentMarkerState; }
    int RequiredAmount() const { return neededAmount - currentProgress; }
    int NeededAmount() const { return neededAmount; }
    int CurrentProgress() const { return currentProgress; }
    bool IsPaying() const { return paying; }
    Items::InputTrigger* InputTrigger() const { return inputTrigger.Get(); }
    MarkerView* View() const { return view.Get(); }

    Engine::Event<> OnProgressCompleted;

private:
    Engine::Routine HandleProgress();
    void SetTriggerActive(bool value);
    void StopEffects();

    Engine::Ref<Items::InputTrigger> inputTrigger;
    const SO::MarkerSO* config = nullptr;
    Engine::Ref<MarkerView> view;
    EMarkerState currentMarkerState = EMarkerState::NonInitialized;
    Engine::RoutineHandle paymentRoutine;

    Player::Caffe::Wallet* wallet = nullptr;
    Player::Caffe::CurrencyDispenseService* currencyDispenseService = nullptr;
    Services::IInputService* inputService = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Services::AudioService* audioService = nullptr;
    Services::HapticService* hapticService = nullptr;

    bool paying = false;
    int neededAmount = 0;
    int currentProgress = 0;
    Engine::Subscription enterSubscription;
    Engine::Subscription exitSubscription;
};

}  // namespace Content::Scripts::Cafe::Markers
