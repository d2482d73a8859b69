/*
 * Ends the dive and brings the cafe scene back. The four endings each pass BeginEnding first, and
 * only the first one gets through. Leaving by the exit fades and waits; the other three stop the
 * diver and play a banner whose callback is LoadCaffe, so every path meets in ProcessTransition.
 * InitTransition connects the exit, the boss and the oxygen to their endings, while DeadPlayer has
 * no subscription here and must be called directly.
 */
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/transition/SeaTransitionService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AnalyticsManager.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/frame/ui/FillScreenView.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaUiService.h"
#include "game/sea/ui/UiEndBannerView.h"

#include <cmath>

namespace Content::Scripts::Sea::Transition {

// Rejects NaN, infinity and negative values and keeps the duration held before, 0.15 s at first.
// Zero is accepted.
void SeaTransitionService::SetData(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Engine::Log::Error("SeaTransitionService: transitionDuration {} is not a wait; keeping {}", duration,
                           transitionDuration);
        return;
    }
    transitionDuration = duration;
}

// Stores plain pointers and owns none of the services, so they must outlive this one. The three
// passed as pointers may be null, and their steps are then skipped.
void SeaTransitionService::Construct(Services::SceneService& scenes, Services::AssetProviderService& provider,
                                     Services::Sea::SeaUiService& ui, Level::SeaLevelService& levels,
                                     Services::LevelSelectorService& selector, Storage::StorageService& storage,
                                     Services::Sea::PlayerService* players, Services::Sea::CameraService* camera,
                                     Oxygen::SeaOxygenService* oxygen) {
    sceneService = &scenes;
    assetProviderService = &provider;
    seaUiService = &ui;
    seaLevelService = &levels;
    levelSelectorService = &selector;
    storageService = &storage;
    playerService = players;
    cameraService = camera;
    oxygenService = oxygen;
}

// Needs Construct first and a level already built, because the exit is looked up only once. With
// no level the boss and oxygen endings are still armed.
void SeaTransitionService::InitTransition() {
    if (!seaLevelService) return;
    if (Level::SeaLevel* level = seaLevelService->SeaLevel()) {
        if (Cafe::Items::InputTrigger* exit = level->SeaTransitionTrigger())
            exitSubscription = exit->OnInputTriggerEnter.Add([this] { BackCaffe(); });
        else
            Engine::Log::Error("SeaTransitionService: the level has no exit; the dive ends only below");
    }
    bossSubscription = seaLevelService->OnBossFightFinished.Add([this] { WinGame(); });
    if (oxygenService) oxygenSubscription = oxygenService->OnOxygenFinish.Add([this] { OxygenFinish(); });
}

// Must come before any side effect of an ending. If the oxygen runs out while the win banner
// plays, this returns false and neither a second banner nor a second scene load starts. Nothing
// here clears the flag again, so one instance serves one dive.
bool SeaTransitionService::BeginEnding(const char* why) {
    if (isTransition) return false;
    isTransition = true;
    Engine::Log::Info("The dive ends: {}", why);
    return true;
}

// The player service hands out the body, so the PlayerSea is looked up on the body's game object.
// The camera is released even when no diver is found.
void SeaTransitionService::StopDiver() {
    if (playerService)
        if (auto* body = playerService->Diver())
            if (auto* diver = body->GetGameObject().GetComponent<Player::PlayerSea>()) diver->PlayFinalHarpoon();
    if (cameraService) cameraService->CameraPlayerFree();
}

// Unlike the other endings this leaves the diver and the camera alone. The fade and the wait both
// take transitionDuration, so the scene load comes at about the end of the fade.
void SeaTransitionService::BackCaffe() {
    if (!BeginEnding("back up")) return;
    Engine::Log::Info("Back to the cafe from the sea");
    if (Content::Scripts::UI::FillScreenView* fill = seaUiService ? seaUiService->FillScreenView() : nullptr)
        fill->EnableFill(true, transitionDuration);
    StartRoutine(ProcessTransition());
}

void SeaTransitionService::WinGame() {
    if (!BeginEnding("the boss is beaten")) return;
    StopDiver();
    const int level = levelSelectorService ? levelSelectorService->LevelSelectIndex() : 0;
    // Marked before the banner starts, so the win is recorded however the banner goes.
    if (storageService) storageService->SavesDataObject().SeaData().SetBossComplete(level, true);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SendBossKill(level);
    Content::Scripts::UI::MainScreenSeaView* main = seaUiService ? seaUiService->MainScreenSeaView() : nullptr;
    PlayBanner(main ? main->UIWinView() : nullptr, "win");
}

void SeaTransitionService::DeadPlayer() {
    if (!BeginEnding("the diver is dead")) return;
    StopDiver();
    Content::Scripts::UI::MainScreenSeaView* main = seaUiService ? seaUiService->MainScreenSeaView() : nullptr;
    PlayBanner(main ? main->UIDeadView() : nullptr, "death");
}

void SeaTransitionService::OxygenFinish() {
    if (!BeginEnding("out of oxygen")) return;
    StopDiver();
    Content::Scripts::UI::MainScreenSeaView* main = seaUiService ? seaUiService->MainScreenSeaView() : nullptr;
    PlayBanner(main ? main->UiNoOxygenView() : nullptr, "no oxygen");
}

// A missing banner must not strand the player in the finished dive, so both branches lead to
// LoadCaffe, at once or when the banner calls back.
void SeaTransitionService::PlayBanner(Content::Scripts::UI::UiEndBannerView* banner, const char* name) {
    if (!banner) {
        // Without its banner the dive still ends: straight to the wait before the cafe.
        Engine::Log::Error("SeaTransitionService: no {} banner; back to the cafe without it", name);
        LoadCaffe();
        return;
    }
    banner->Play([this] { LoadCaffe(); });
}

void SeaTransitionService::LoadCaffe() { StartRoutine(ProcessTransition()); }

// The wait follows the banner as well as the fade. The services are tested after it, and without
// either of them no scene is loaded.
Engine::Routine SeaTransitionService::ProcessTransition() {
    co_await Engine::WaitForSeconds(transitionDuration);
    if (sceneService && assetProviderService)
        sceneService->LoadScene(assetProviderService->GameData().CaffeSceneName());
}

}  // namespace Content::Scripts::Sea::Transition
