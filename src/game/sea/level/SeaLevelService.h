#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/sea/level/SeaLevelProgress.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Content::Scripts::Services {
class AssetFactoryService;
class LevelSelectorService;
namespace Sea {
class PlayerService;
class SeaDropService;
class SeaPoolService;
class SeaUiService;
}  // namespace Sea
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}

namespace Content::Scripts::Sea::Player {
class PlayerSea;
}
namespace Content::Scripts::Sea::Oxygen {
class SeaOxygenService;
}
namespace Content::Scripts::Sea::Boss {
class Boss;
}

namespace Content::Scripts::Sea::Level {

class SeaLevel;
class UiDepthProgressView;

// The dive's level: builds the level chosen at the pier, tints the water with its fog, keeps the
// depth bar up to date and opens and closes the boss room.
//
// InitLevel (once, from the sea's start sequence): the chosen template copied through the scene's
// asset factory, its fog applied, its boss set up with its room left open, the room joined when the
// diver leaves its trigger, and the depth bar set up with a mark per cave. Joining the room closes
// the gate behind the diver, takes the trigger away (the room is joined once), pauses the air,
// hides the depth bar and wakes the boss, whose wake-up puts the diver into the fight. The boss's
// death (FinishBossFight) opens the gate, shows the bar again, ends the fight and wins the dive.
class SeaLevelService : public Engine::Injectable<SeaLevelService> {
public:
    // Scene data: the level templates in level-index order, the depth bar's view and the diver
    // whose height it shows (either may be none: nothing is shown or followed; without a diver
    // here, the sea's player service's diver is the one).
    struct Parts {
        std::vector<Engine::Prefab> seaLevels;
        UiDepthProgressView* depthView = nullptr;
        Engine::GameObject* diver = nullptr;
    };
    void SetData(Parts parts);

    void Construct(Services::AssetFactoryService& assetFactoryService,
                   Services::LevelSelectorService& levelSelectorService, Services::Sea::PlayerService* playerService,
                   Oxygen::SeaOxygenService* oxygenService = nullptr,
                   Services::Sea::SeaPoolService* seaPoolService = nullptr,
                   Services::Sea::SeaUiService* seaUiService = nullptr,
                   Services::Sea::SeaDropService* seaDropService = nullptr);

    void InitLevel();
    void JoinBossRoom();
    void FinishBossFight();

    void Update() override;

    Level::SeaLevel* SeaLevel() const { return level.Get(); }
    // The level's boss; none before InitLevel.
    Boss::Boss* Boss() const { return boss.Get(); }
    // Null before InitLevel.
    SeaLevelProgress* LevelProgress() const { return seaLevelProgress.get(); }
    bool IsBossRoomJoined() const { return bossRoomJoined; }

    // The boss fight is over and won, raised last by FinishBossFight: the end of the dive follows.
    Engine::Event<> OnBossFightFinished;
    size_t LevelCount() const { return seaLevels.size(); }

private:
    Player::PlayerSea* Diver() const;

    std::vector<Engine::Prefab> seaLevels;
    Engine::Ref<UiDepthProgressView> depthView;
    Engine::Ref<Engine::GameObject> diver;
    Engine::Ref<Level::SeaLevel> level;
    Engine::Ref<Boss::Boss> boss;
    Engine::Ref<Engine::GameObject> bossGate;
    Engine::Ref<Cafe::Items::InputTrigger> inputTrigger;
    std::unique_ptr<SeaLevelProgress> seaLevelProgress;
    Engine::Subscription joinBossRoom;
    Engine::Subscription bossDead;
    bool bossRoomJoined = false;
    Services::AssetFactoryService* assetFactoryService = nullptr;
    Services::LevelSelectorService* levelSelectorService = nullptr;
    Services::Sea::PlayerService* playerService = nullptr;
    Oxygen::SeaOxygenService* seaOxygenService = nullptr;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    Services::Sea::SeaUiService* seaUiService = nullptr;
    Services::Sea::SeaDropService* seaDropService = nullptr;
};

}  // namespace Content::Scripts::Sea::Level
