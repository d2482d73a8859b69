/*
 * Runs the dive's oxygen: Construct starts the countdown, Update drains it by the frame time and
 * pushes the result to the gauge, and loot, bonus and debug key meet in AddTime to refill it. The
 * timer holds the seconds, while the pause flag lives here and guards the countdown. When the
 * timer runs out, its event reaches TimerFinish, which passes it on to OnOxygenFinish. The view is
 * optional and may come before or after Construct.
 */
#include "game/sea/oxygen/SeaOxygenService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/oxygen/IOxygenView.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerService.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Sea::Oxygen {

void SeaOxygenService::SetData(Parts parts) {
    bonusOxygenSO = parts.bonusOxygenSO;
    diver = Engine::Ref<Engine::GameObject>(parts.diver);
}

void SeaOxygenService::Construct(Storage::StorageService& storage, const SO::Upgrades::PlayerSeaUpgradeSO& upgrades,
                                 Services::Sea::SeaPoolService* pools, Services::Sea::PlayerService* players) {
    storageService = &storage;
    playerSeaUpgradeSO = &upgrades;
    playerService = players;
    seaPoolService = pools;
    // A full supply, running from now on.
    oxygenTimer = OxygenTimer(GetStartOxygen());
    // Subscribed only after the timer has been replaced, so the handler sits on the timer that
    // will run.
    timerFinish = oxygenTimer.OnTimerFinish.Add([this] { TimerFinish(); });
    isTimerEnable = true;
    UpdateView();
}

float SeaOxygenService::GetStartOxygen() const {
    if (!playerSeaUpgradeSO || !storageService) return FallbackOxygen;
    const float oxygen = playerSeaUpgradeSO->GetValue(SO::Upgrades::EUpgradeType::Oxygen,
                                                      storageService->SavesDataObject().PlayerUpgradeData());
    // A supply that is empty from the start would end the dive before it began.
    if (!(oxygen > 0.0f) || !std::isfinite(oxygen)) {
        Engine::Log::Error("SeaOxygenService: the oxygen upgrade gives {} s; diving with {} s", oxygen, FallbackOxygen);
        return FallbackOxygen;
    }
    return oxygen;
}

void SeaOxygenService::Update() {
    if (isTimerEnable) {
        // Pausing switches this service's flag only; the timer's own stays on until it finishes,
        // so resuming after the end counts nothing.
        oxygenTimer.UpdateTimer(Engine::Time::DeltaTime());
        UpdateView();
    }
    const Engine::Input* input = GetWorld().FindSystem<Engine::Input>();
    if (!input) return;
    if (input->GetDebugKeyDown(Engine::KeyCode::O)) EnableTimer(!isTimerEnable);
    if (input->GetDebugKeyDown(Engine::KeyCode::I)) AddTime(DebugAddTime);
}

void SeaOxygenService::EnableTimer(bool value) {
    isTimerEnable = value;
    if (view) view->EnableOxygenTimer(value);
}

void SeaOxygenService::AddTime(float value) {
    oxygenTimer.AddTime(value);
    if (view) view->AnimOxygenScale();
}

// A share of the present full mark, which earlier refills may have raised: Scale 0.5 with a mark
// of 80 adds 40 s.
void SeaOxygenService::BonusOxygen() { AddTime(bonusOxygenSO.Scale * oxygenTimer.MaxTime()); }

void SeaOxygenService::SpawnOxygenDrop(const Engine::Vector3& worldPos, int amountOxygen) {
    if (amountOxygen <= 0) return;
    // 12 s become five bubbles of 2.4 s, 3 s become three of 1 s; the shares add up to the amount
    // again.
    const int count = std::clamp(amountOxygen, 1, MaxBubbles);
    const float share = static_cast<float>(amountOxygen) / static_cast<float>(count);
    Engine::Transform* diver = DiverRoot();
    for (int i = 0; i < count; ++i) {
        auto* bubbles = seaPoolService ? seaPoolService->OxygenDropPool() : nullptr;
        OxygenDrop* bubble = (diver && bubbles) ? bubbles->GetFreeElement() : nullptr;
        // No bubble to carry it (no diver or no template): the oxygen still arrives, at once.
        if (!bubble) {
            AddTime(share);
            continue;
        }
        bubble->Init(worldPos, *diver, [this, share] { AddTime(share); });
    }
}

void SeaOxygenService::UpdateView() {
    if (view) view->UpdateOxygen(oxygenTimer.GetElapsedTimeString(), oxygenTimer.ElapsedTime(), oxygenTimer.MaxTime());
}

void SeaOxygenService::TimerFinish() {
    // The end of the dive takes it from here.
    Engine::Log::Info("Out of oxygen: the dive is over");
    OnOxygenFinish.Invoke();
}

void SeaOxygenService::SetView(IOxygenView* value) {
    view = value;
    if (view) {
        // A gauge that arrives late, during a pause for instance, gets the current state here,
        // since Update refreshes it only while running.
        view->EnableOxygenTimer(isTimerEnable);
        UpdateView();
    }
}

Engine::Transform* SeaOxygenService::DiverRoot() const {
    // The scene's own diver comes first; without one, or once it is gone, the player service is
    // asked anew for each drop, as its diver may be spawned later.
    if (Engine::GameObject* given = diver.Get()) return &given->GetTransform();
    if (!playerService) return nullptr;
    auto* spawned = playerService->Diver();
    return spawned ? &spawned->GetTransform() : nullptr;
}

}  // namespace Content::Scripts::Sea::Oxygen
