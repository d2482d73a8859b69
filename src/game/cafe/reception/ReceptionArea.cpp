/*
 * Seats queued visitors by chaining two repeating timers. The checking timer runs while the player
 * is in the zone, or from MakeAutomatic on, and each finished cycle lets TryToStartProcess start
 * the serving timer if a seat is free. Each finished serving cycle calls ProcessReception, which
 * tries to move one visitor and pays for a success onto the pile, whose change event saves the
 * area. Running out of seats stops serving but not checking, so serving can resume once a seat
 * frees up. SetReceptionData and Construct must come before Init.
 */
#include "game/cafe/reception/ReceptionArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/PileReward.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/view/Popup.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/economy/ExperienceService.h"
#include "game/items/GridCurrencyStorage.h"

namespace Content::Scripts::Cafe::Area {

// Only stores the scene data; the cycle times reach the timers later, in Init and MakeAutomatic.
void ReceptionArea::SetReceptionData(const Parts& parts) {
    currencyStorage = parts.currencyStorage;
    inputTrigger = parts.inputTrigger;
    progressHandler = parts.progressHandler;
    stayingProgressHandler = parts.stayingProgressHandler;
    tutorialTarget = parts.tutorialTarget ? parts.tutorialTarget->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
    noSpacePopup = parts.noSpacePopup;
    processTime = parts.processTime;
    idleProcessTime = parts.idleProcessTime;
    stayingProgressRequestTime = parts.stayingProgressRequestTime;
}

void ReceptionArea::Construct(Visitors::VisitorsService& visitors, CafeService& cafe,
                              Services::ExperienceService& experience, Services::AudioService* audio,
                              Services::HapticService* haptic) {
    visitorsService = &visitors;
    cafeService = &cafe;
    experienceService = &experience;
    audioService = audio;
    hapticService = haptic;
}

Engine::Transform* ReceptionArea::TutorTarget() const {
    return tutorialTarget ? &tutorialTarget->GetTransform() : nullptr;
}

int ReceptionArea::ArrivedVisitors() const { return visitorsService ? visitorsService->ArrivedVisitors() : 0; }

void ReceptionArea::Init(const AreaData& data) {
    // `data` is the live save entry: read it before the pile's first save.
    const int savedVisuals = data.InputResources;
    const int savedAmount = data.OutputResources;
    BaseArea::Init(data);
    Progress::ProgressHandler* serving = progressHandler.Get();
    Progress::ProgressHandler* checking = stayingProgressHandler.Get();
    // The two timers and three services are required; the pile and the zone may be missing and are
    // tested one by one below.
    if (!serving || !checking || !visitorsService || !cafeService || !experienceService) {
        Engine::Log::Error("Reception \"{}\" lacks its timers or services; it seats nobody", GetGameObject().Name());
        return;
    }
    // A repeated Init must begin with no subscriptions, or restoring the pile could reach the
    // earlier save handler.
    Unsubscribe();
    checking->Init(stayingProgressRequestTime);
    if (Currency::GridCurrencyStorage* pile = currencyStorage.Get()) {
        // Restored before subscribing, so a change event raised by the restore does not write the
        // save again.
        pile->ForceSet(savedVisuals, savedAmount);
        pileSubscription = pile->OnAmountChanged.Add([this] { SaveReception(); });
    }
    if (Items::InputTrigger* zone = inputTrigger.Get()) {
        enterSubscription = zone->OnInputTriggerEnter.Add([this] {
            if (Progress::ProgressHandler* c = stayingProgressHandler.Get()) c->StartProgress();
        });
        // Leaving the zone stops both timers: with checking alone stopped, a serving already under
        // way would go on repeating.
        exitSubscription = zone->OnInputTriggerExit.Add([this] {
            if (Progress::ProgressHandler* c = stayingProgressHandler.Get()) c->StopProgress();
            StopProcess();
        });
    }
    checkSubscription = checking->OnProcessingDone.Add([this] { TryToStartProcess(); });
    servingSubscription = serving->OnProcessingDone.Add([this] { ProcessReception(); });
    serving->Init(processTime);
    InitPurchased();
}

void ReceptionArea::Activate() {
    BaseArea::Activate();
    InitPurchased();
}

void ReceptionArea::InitPurchased() {
    if (!IsPurchased() || !visitorsService) return;
    visitorsService->StartVisitorsQueue();
    // Both Init and Activate lead here, so a running watch is stopped first; otherwise two loops
    // would drive the sign.
    if (seatWatch.IsRunning()) StopRoutine(seatWatch);
    seatWatch = StartRoutine(UpdateVisuals());
}

bool ReceptionArea::HasFreeSeat() const {
    const CafeService::AreaList* areas = cafeService ? cafeService->GetAreas<DiningArea>() : nullptr;
    if (!areas) return false;
    int count = 0;
    // Counts dining areas with room, not single seats. The static cast relies on
    // GetAreas<DiningArea> listing nothing but dining areas.
    for (BaseArea* area : *areas)
        if (auto* dining = static_cast<DiningArea*>(area); dining->IsPurchased() && dining->HasEmptySpace()) ++count;
    return count > 0;
}

void ReceptionArea::ShowNoSpace(bool value) {
    if (View::Popup* popup = noSpacePopup.Get()) popup->Switch(value);
}

void ReceptionArea::TryToStartProcess() {
    Progress::ProgressHandler* serving = progressHandler.Get();
    if (!HasFreeSeat()) {
        ShowNoSpace(true);
        StopProcess();
        return;
    }
    // StartProgress restarts a running cycle from 0. With the default times a check comes every
    // 0.25 s and a serving takes 1.5 s, so without this test the checks would keep resetting the
    // serving and it would never finish.
    if (serving && !serving->IsStarted()) {
        ShowNoSpace(false);
        serving->StartProgress();
    }
}

void ReceptionArea::ProcessReception() {
    // Nothing is paid when no visitor could be moved.
    if (visitorsService && visitorsService->TryToMoveFromQueue()) {
        ProcessReward(experienceService->GetReceptionReward());
        // Haptics and the tap sound answer the player's own serving; the automatic reception skips
        // both.
        if (!isAutomatic) {
            // The haptics check the player's setting themselves.
            if (hapticService) hapticService->PlayHaptic();
            if (audioService)
                audioService->PlayFxSound(Sounds::ESoundFxType::Tap, GetTransform().Position(), 1.0f, 1.0f, 500.0f);
        }
    }
    // Checked again after the move, since that visitor may have taken the last seat; this stops
    // the timer without waiting for the next check.
    if (!HasFreeSeat()) {
        ShowNoSpace(true);
        StopProcess();
    }
}

void ReceptionArea::StopProcess() {
    // StopProgress sets the progress back to 0 and announces it, so a half-done serving is
    // dropped, not paused.
    if (Progress::ProgressHandler* serving = progressHandler.Get()) serving->StopProgress();
}

void ReceptionArea::ProcessReward(int amount) {
    if (Currency::GridCurrencyStorage* pile = currencyStorage.Get()) PayOntoPile(*pile, amount);
}

void ReceptionArea::MakeAutomatic() {
    Progress::ProgressHandler* checking = stayingProgressHandler.Get();
    isAutomatic = true;
    if (Items::InputTrigger* zone = inputTrigger.Get()) zone->GetGameObject().SetActive(false);
    // From here on the checking timer must run without the player; a remaining exit handler could
    // stop it.
    UnsubscribeTrigger();
    if (!checking) return;
    // Call this after Init, which sets the same timer to the staying time and would overwrite the
    // idle time.
    checking->Init(idleProcessTime);
    checking->StartProgress();
}

void ReceptionArea::SaveReception() {
    const Currency::GridCurrencyStorage* pile = currencyStorage.Get();
    if (!StorageServiceRef() || !pile) return;
    Saves().AreaDatas().SetData(AreaData(SaveID(), true, pile->StoredVisuals(), pile->StoredAmount(), 0));
}

Engine::Routine ReceptionArea::UpdateVisuals() {
    while (IsActiveAndEnabled()) {
        // Waits first, so the sign gets its first update one interval after the start. The loop
        // ends once the area is found inactive or disabled, and InitPurchased starts a new one.
        co_await Engine::WaitForSeconds(SeatWatchInterval);
        ShowNoSpace(!HasFreeSeat());
    }
}

void ReceptionArea::UnsubscribeTrigger() {
    enterSubscription.Reset();
    exitSubscription.Reset();
}

void ReceptionArea::Unsubscribe() {
    UnsubscribeTrigger();
    pileSubscription.Reset();
    checkSubscription.Reset();
    servingSubscription.Reset();
}

}  // namespace Content::Scripts::Cafe::Area
