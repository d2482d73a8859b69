#include "game/sea/level/SeaLevelService.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/sea/boss/Boss.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaUiService.h"

namespace Content::Scripts::Sea::Level {

void SeaLevelService::SetData(Parts parts) {
    seaLevels = std::move(parts.seaLevels);
    depthView = Engine::Ref<UiDepthProgressView>(parts.depthView);
    diver = Engine::Ref<Engine::GameObject>(parts.diver);
}

void SeaLevelService::Construct(Services::AssetFactoryService& factory, Services::LevelSelectorService& selector,
                                Services::Sea::PlayerService* players, Oxygen::SeaOxygenService* oxygen,
                                Services::Sea::SeaPoolService* pools, Services::Sea::SeaUiService* screens,
                                Services::Sea::SeaDropService* drops) {
    assetFactoryService = &factory;
    levelSelectorService = &selector;
    playerService = players;
    seaOxygenService = oxygen;
    seaPoolService = pools;
    seaUiService = screens;
    seaDropService = drops;
}

void SeaLevelService::InitLevel() {
    if (level || !assetFactoryService) return;
    if (seaLevels.empty()) {
        Engine::Log::Error("SeaLevelService: the sea has no levels; nothing to dive into");
        return;
    }
    int index = levelSelectorService->LevelSelectIndex();
    if (index < 0 || index >= static_cast<int>(seaLevels.size())) {
        // A pier only offers the levels there are; anything else dives into the first.
        Engine::Log::Error("SeaLevelService: no sea level {} (there are {}); diving into the first", index,
                           seaLevels.size());
        index = 0;
    }
    // 1. The level itself, wired like every copy of the scene.
    Engine::Log::Info("Dive into {}", seaLevels[index].name);
    level = Engine::Ref<Level::SeaLevel>(assetFactoryService->InstantiateAndInject<Level::SeaLevel>(seaLevels[index]));
    Level::SeaLevel* built = level.Get();
    if (!built) return;
    // 2. The water's colour, also behind everything the fog has swallowed.
    Engine::RenderSettings& look = GetWorld().GetSystem<Engine::RenderSettings>();
    look.fogColor = built->FogColor();
    if (auto* camera = GetWorld().FindObjectOfType<Engine::Camera>()) camera->backgroundColor = built->FogColor();
    // 3. and 4. The boss room, open until the diver is through its trigger.
    boss = Engine::Ref<Boss::Boss>(built->Boss());
    if (Boss::Boss* guard = boss.Get()) {
        bossGate = Engine::Ref<Engine::GameObject>(guard->BossGate());
        inputTrigger = Engine::Ref<Cafe::Items::InputTrigger>(guard->ActivateTrigger());
    } else {
        // Every level is made with its boss; without one the room stays open and the dive has no win.
        Engine::Log::Error("SeaLevelService: the level {} has no boss; its boss room stays open",
                           seaLevels[index].name);
    }
    if (Engine::GameObject* gate = bossGate.Get()) gate->SetActive(false);
    // 5. The boss, asleep in its room.
    if (Boss::Boss* guard = boss.Get()) {
        guard->Init(playerService, seaPoolService, seaUiService, seaDropService);
        // 6. The room is joined when the diver leaves the trigger, that is, once it has swum through.
        bossDead = guard->OnBossDead.Add([this] { FinishBossFight(); });
    }
    if (Cafe::Items::InputTrigger* trigger = inputTrigger.Get())
        joinBossRoom = trigger->OnInputTriggerExit.Add([this] { JoinBossRoom(); });
    // 7. The depth bar, following the diver spawned while the sea was wired.
    if (!diver && playerService)
        if (auto* body = playerService->Diver()) diver = Engine::Ref<Engine::GameObject>(&body->GetGameObject());
    seaLevelProgress = std::make_unique<SeaLevelProgress>(built->StartPoint(), built->CavePoints(), built->FinishPoint(),
                                                          depthView.Get(), diver.Get());
    seaLevelProgress->CalculateProgressBar();
}

void SeaLevelService::JoinBossRoom() {
    if (bossRoomJoined) return;
    bossRoomJoined = true;
    // The room closes behind the diver, and its trigger goes: it is joined once.
    if (Engine::GameObject* gate = bossGate.Get()) gate->SetActive(true);
    if (Cafe::Items::InputTrigger* trigger = inputTrigger.Get()) trigger->GetGameObject().SetActive(false);
    // 3. The air stops running out while the boss is fought.
    if (seaOxygenService) seaOxygenService->EnableTimer(false);
    if (seaLevelProgress) seaLevelProgress->EnableProgressPanel(false);
    // 5. Fish no longer notice the diver.
    if (Player::PlayerSea* player = Diver()) player->EnablePlayerDontDetection(true);
    // 6. The boss wakes, and its wake-up starts the fight.
    if (Boss::Boss* guard = boss.Get())
        guard->ActivateBoss([this] {
            if (Player::PlayerSea* player = Diver()) player->EnableBossFightState(true);
        });
}

Player::PlayerSea* SeaLevelService::Diver() const {
    Engine::GameObject* go = diver.Get();
    return go ? go->GetComponent<Player::PlayerSea>() : nullptr;
}

void SeaLevelService::FinishBossFight() {
    if (Engine::GameObject* gate = bossGate.Get()) gate->SetActive(false);
    if (seaLevelProgress) seaLevelProgress->EnableProgressPanel(true);
    if (seaUiService)
        if (auto* hud = seaUiService->MainScreenSeaView()) hud->EnableBossHpBar(false);
    if (Player::PlayerSea* player = Diver()) player->EnableBossFightState(false);
    // 5. The win, with the end of the dive.
    OnBossFightFinished.Invoke();
}

void SeaLevelService::Update() {
    if (seaLevelProgress) seaLevelProgress->Update();
}

}  // namespace Content::Scripts::Sea::Level
