#pragma once

#include "engine/di/Injectable.h"
#include "game/audio/AudioService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/economy/currency/CurrencyDispenseService.h"

namespace Content::Scripts::Services {
class AudioService;
namespace Caffe {
class PlayerService;
}
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Area {
class CafeService;
}
namespace Content::Scripts::Player::Caffe {
class CurrencyDispenseService;
}

namespace Content::Scripts::Scopes {

// The cafe's start component: once every component of the cafe exists and is wired, at the
// scene's first frame, it sets the cafe's services up in their fixed order: the areas and markers
// from the save, the player (and the coin stream that starts at the player), the cafe music.
class GameplayScope : public Engine::Injectable<GameplayScope> {
public:
    void Construct(Cafe::Area::CafeService& cafeService, Services::Caffe::PlayerService& playerService,
                   Player::Caffe::CurrencyDispenseService& currencyDispenseService,
                   Services::AudioService& audioService);
    void Start() override;
    void OnDestroy() override;

    bool HasStarted() const { return started; }

private:
    bool started = false;
    Cafe::Area::CafeService* cafeService = nullptr;
    Services::Caffe::PlayerService* playerService = nullptr;
    Player::Caffe::CurrencyDispenseService* currencyDispenseService = nullptr;
    Services::AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Scopes
