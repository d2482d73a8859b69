/*
 * Starts the cafe once its services are known: Construct only stores them, and Start runs the
 * set-up in an order where later steps rely on earlier ones. Navigation is baked through one
 * helper, used at the start and by the purchase callbacks. OnDestroy uses a life token to tell
 * whether the reward service is still there.
 */
#include "game/cafe/scene/GameplayScope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/config/CafeConfig.h"
#include "game/audio/AudioService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/rewards/RewardService.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/economy/currency/CurrencyDispenseService.h"

namespace Content::Scripts::Scopes {

void GameplayScope::Construct(Cafe::Area::CafeService& cafe, Services::Caffe::PlayerService& players,
                              Services::Caffe::CaffeUIService& ui, Cafe::Visitors::VisitorsService& visitors,
                              Services::Caffe::RewardService& rewards, Services::AudioService& audio,
                              Player::Caffe::CurrencyDispenseService& dispense) {
    uiService = &ui;
    rewardService = &rewards;
    // A raw pointer cannot show that its service is gone; this token expires with the service, and
    // OnDestroy checks it before the call.
    rewardServiceAlive = rewards.LifeToken();
    visitorsService = &visitors;
    cafeService = &cafe;
    playerService = &players;
    currencyDispenseService = &dispense;
    audioService = &audio;
}

void GameplayScope::Start() {
    // Without services the start is skipped and not marked as done, so HasStarted stays false.
    if (started || !cafeService) return;
    started = true;
    if (cafeConfig) {
        visitorsService->Init(cafeConfig->VisitorsQueueConfig);
    } else {
        Engine::Log::Error("GameplayScope: no cafe config; the visitors line up with the default queue settings");
        visitorsService->Init(SO::VisitorQueueConfig{});
    }
    cafeService->LoadCafe();
    // Comes after the areas are loaded, so that the floor is cut around what they placed.
    BakeNavigation();
    // A bought area brings its tables and counters: the walkers go round them from then on.
    for (Cafe::Area::BaseArea* area : cafeService->OpenableAreas())
        purchaseSubscriptions.push_back(area->OnPurchased.Add([this] { BakeNavigation(); }));
    playerService->LoadPlayer();
    // The coin stream starts at the player; without one (a broken template, logged) there is none.
    if (Player::Caffe::PlayerCaffe* player = playerService->Player())
        currencyDispenseService->Init(player->GetTransform());
    uiService->InitScreens();
    rewardService->Init();
    audioService->PlayMusicCaffe();
}

void GameplayScope::OnDestroy() {
    // The scene's services may have gone first; then they let go themselves.
    if (rewardService && !rewardServiceAlive.expired()) rewardService->Dispose();
}

void GameplayScope::BakeNavigation() {
    // A failed bake is logged and the start goes on, so the player, the screens and the music
    // still come up.
    if (!GetWorld().GetSystem<Engine::NavigationSystem>().Build())
        Engine::Log::Error("GameplayScope: the cafe floor has nothing walkable; visitors stand still");
}

}  // namespace Content::Scripts::Scopes
