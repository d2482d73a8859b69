#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/audio/AudioService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/economy/currency/CurrencyDispenseService.h"

#include <memory>
#include <vector>

namespace Content::Scripts::Services {
class AudioService;
namespace Caffe {
class CaffeUIService;
class PlayerService;
class RewardService;
}  // namespace Caffe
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
// the player), the screens, the settling of the return (passive batch, then the catch of the dive
// or the guided tasks), the cafe music. When the cafe goes, the rewards let go of the screens.
class GameplayScope : public Engine::Injectable<GameplayScope> {
public:
    // Scene data: the queue settings (without them the visitors keep their defaults, logged).
    void SetData(const SO::CafeConfig* config) { cafeConfig = config; }
    void Construct(Cafe::Area::CafeService& cafeService, Services::Caffe::PlayerService& playerService,
                   Services::Caffe::CaffeUIService& uiService, Cafe::Visitors::VisitorsService& visitorsService,
                   Services::Caffe::RewardService& rewardService, Services::AudioService& audioService,
                   Player::Caffe::CurrencyDispenseService& currencyDispenseService);
    void Start() override;
    void OnDestroy() override;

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
    Services::Caffe::CaffeUIService* uiService = nullptr;
    Services::Caffe::RewardService* rewardService = nullptr;
    std::weak_ptr<const bool> rewardServiceAlive;
};

}  // namespace Content::Scripts::Scopes
