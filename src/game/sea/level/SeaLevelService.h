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
}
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

namespace Content::Scripts::Sea::Level {

class SeaLevel;
class UiDepthProgressView;

// The dive's level: builds the level chosen at the pier, tints the water with its fog, keeps the
// depth bar up to date and opens and closes the boss room.
//
// InitLevel (once, from the sea's start sequence): the chosen template copied through the scene's
// asset factory, its fog applied, the boss room found and left open, the room joined when the diver
// leaves its trigger, and the depth bar set up with a mark per cave. Joining the room closes the
// gate behind the diver, takes the trigger away (the room is joined once) and hides the depth bar;
// FinishBossFight opens the gate and shows the bar again.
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
                   Oxygen::SeaOxygenService* oxygenService = nullptr);

    void InitLevel();
    void JoinBossRoom();
    void FinishBossFight();

    void Update() override;

    Level::SeaLevel* SeaLevel() const { return level.Get(); }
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
    Engine::Ref<Engine::GameObject> bossGate;
    Engine::Ref<Cafe::Items::InputTrigger> inputTrigger;
    std::unique_ptr<SeaLevelProgress> seaLevelProgress;
    Engine::Subscription joinBossRoom;
    bool bossRoomJoined = false;
    Services::AssetFactoryService* assetFactoryService = nullptr;
    Services::LevelSelectorService* levelSelectorService = nullptr;
    Services::Sea::PlayerService* playerService = nullptr;
    Oxygen::SeaOxygenService* seaOxygenService = nullptr;
};

}  // namespace Content::Scripts::Sea::Level
