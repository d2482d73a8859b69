#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/audio/AudioService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/economy/currency/CurrencyDispenseService.h"

#include <vector>

namespace Content::Scripts::Services {
class AudioService;
namespace Caffe {
class PlayerService;
}
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Area {
class CafeService;
}
namespace Content::Scripts::Cafe::Visitors {
class VisitorsService;
}
namespace Content::Scripts::SO {
class CafeConfig;
}
namespace Content::Scripts::Player::Caffe {
class CurrencyDispenseService;
}

namespace Content::Scripts::Scopes {

// The cafe's start component: once every component of the cafe exists and is wired, at the
// scene's first frame, it sets the cafe's services up in their fixed order: the visitor line with
// the queue settings, the areas and markers from the save (then the walkable floor is baked around
// whatever stands, and again after every purchase), the player (and the coin stream that starts at
// the player), the cafe music.
class GameplayScope : public Engine::Injectable<GameplayScope> {
public:
    // Scene data: the queue settings (without them the visitors keep their defaults, logged).
    void SetData(const SO::CafeConfig* config) { cafeConfig = config; }
    void Construct(Cafe::Area::CafeService& cafeService, Services::Caffe::PlayerService& playerService,
                   Player::Caffe::CurrencyDispenseService& currencyDispenseService,
                   Services::AudioService& audioService, Cafe::Visitors::VisitorsService& visitorsService);
    void Start() override;

    bool HasStarted() const { return started; }

private:
    void BakeNavigation();

    bool started = false;
    const SO::CafeConfig* cafeConfig = nullptr;
    Cafe::Visitors::VisitorsService* visitorsService = nullptr;
    std::vector<Engine::Subscription> purchaseSubscriptions;
    Cafe::Area::CafeService* cafeService = nullptr;
    Services::Caffe::PlayerService* playerService = nullptr;
    Player::Caffe::CurrencyDispenseService* currencyDispenseService = nullptr;
    Services::AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Scopes
