#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/sea/bonus/BonusOxygenSO.h"
#include "game/sea/drops/SeaLootReceivers.h"
#include "game/sea/oxygen/OxygenTimer.h"

namespace Content::Scripts::Services::Sea {
class PlayerService;
class SeaPoolService;
}  // namespace Content::Scripts::Services::Sea
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}

namespace Content::Scripts::Sea::Oxygen {

class IOxygenView;

// The dive's oxygen supply: a countdown from the diver's oxygen upgrade, running from the moment
// the sea is wired, paused for the boss fight, refilled by oxygen loot (bubbles that fly into the
// diver) and by the oxygen bonus. At zero it is over for good: one log line and OnOxygenFinish.
// With --debug-keys, O pauses or resumes the countdown and I adds 5 s.
//
//     oxygen.SpawnOxygenDrop(fishPosition, 12);   // five bubbles of 2.4 s
class SeaOxygenService : public Engine::Injectable<SeaOxygenService>, public Drops::ISeaOxygenDrops {
public:
    static constexpr int MaxBubbles = 5;        // one drop splits into at most this many bubbles
    static constexpr float DebugAddTime = 5.0f;  // seconds key I adds
    // Without an oxygen upgrade to read (no table or no save) a dive has this many seconds.
    static constexpr float FallbackOxygen = 60.0f;

    // Scene data: the oxygen bonus and the diver the bubbles fly into (none: the sea's player
    // service's diver). The bubbles come from the sea's pools; without them loot oxygen is added at once.
    struct Parts {
        SO::Sea::BonusOxygenSO bonusOxygenSO;
        Engine::GameObject* diver = nullptr;
    };
    void SetData(Parts parts);

    void Construct(Storage::StorageService& storageService, const SO::Upgrades::PlayerSeaUpgradeSO& playerSeaUpgradeSO,
                   Services::Sea::SeaPoolService* seaPoolService, Services::Sea::PlayerService* playerService);

    void Update() override;

    float GetStartOxygen() const;
    void EnableTimer(bool value);
    void AddTime(float value);
    void BonusOxygen();
    void SpawnOxygenDrop(const Engine::Vector3& worldPos, int amountOxygen) override;
    void UpdateView();
    void TimerFinish();

    // The HUD's gauge, when it arrives; none shows nothing.
    void SetView(IOxygenView* value);

    const OxygenTimer& Timer() const { return oxygenTimer; }
    bool IsTimerEnable() const { return isTimerEnable; }

    // Raised once, when the supply runs out.
    Engine::Event<> OnOxygenFinish;

private:
    Engine::Transform* DiverRoot() const;

    SO::Sea::BonusOxygenSO bonusOxygenSO;
    Engine::Ref<Engine::GameObject> diver;
    OxygenTimer oxygenTimer;
    bool isTimerEnable = false;
    Storage::StorageService* storageService = nullptr;
    const SO::Upgrades::PlayerSeaUpgradeSO* playerSeaUpgradeSO = nullptr;
    Services::Sea::PlayerService* playerService = nullptr;
    IOxygenView* view = nullptr;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    Engine::Subscription timerFinish;
};

}  // namespace Content::Scripts::Sea::Oxygen
