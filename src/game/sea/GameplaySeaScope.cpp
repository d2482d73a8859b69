#include "game/sea/GameplaySeaScope.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/SceneService.h"
#include "game/sea/level/SeaLevel.h"
#include "game/sea/level/SeaLevelService.h"

namespace Content::Scripts::Scopes {

void GameplaySeaScope::Construct(Sea::Level::SeaLevelService& level, Services::HapticService& haptics,
                                 Services::AudioService& audio, Services::SceneService& scenes,
                                 Services::AssetProviderService& provider) {
    seaLevelService = &level;
    hapticService = &haptics;
    audioService = &audio;
    sceneService = &scenes;
    assetProviderService = &provider;
}

void GameplaySeaScope::StartSequence() {
    if (started || !seaLevelService) return;
    started = true;
    // 1. The sea screens come with the sea's HUD.
    // 2. The level chosen at the pier.
    seaLevelService->InitLevel();
    // 3. The way back up.
    if (Sea::Level::SeaLevel* level = seaLevelService->SeaLevel())
        if (Cafe::Items::InputTrigger* exit = level->SeaTransitionTrigger())
            exitSubscription = exit->OnInputTriggerEnter.Add([this] { BackCaffe(); });
    // 4.
    audioService->PlayMusicSea();
}

void GameplaySeaScope::BackCaffe() {
    if (leaving) return;
    leaving = true;
    Engine::Log::Info("Back to the cafe from the sea");
    sceneService->LoadScene(assetProviderService->GameData().CaffeSceneName());
}

}  // namespace Content::Scripts::Scopes
