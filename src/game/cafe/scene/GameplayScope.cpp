#include "game/cafe/scene/GameplayScope.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/economy/currency/CurrencyDispenseService.h"

namespace Content::Scripts::Scopes {

void GameplayScope::Construct(Cafe::Area::CafeService& cafe, Services::Caffe::PlayerService& players,
                              Player::Caffe::CurrencyDispenseService& dispense, Services::AudioService& audio) {
    cafeService = &cafe;
    playerService = &players;
    currencyDispenseService = &dispense;
    audioService = &audio;
}

void GameplayScope::Start() {
    if (started || !cafeService) return;
    started = true;
    cafeService->LoadCafe();
    playerService->LoadPlayer();
    // The coin stream starts at the player; without one (a broken template, logged) there is none.
    if (Player::Caffe::PlayerCaffe* player = playerService->Player())
        currencyDispenseService->Init(player->GetTransform());
    audioService->PlayMusicCaffe();
}

void GameplayScope::OnDestroy() {}

}  // namespace Content::Scripts::Scopes
