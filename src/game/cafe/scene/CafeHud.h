#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"

namespace Engine {
class Text;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services {
class ExperienceService;
}

namespace Content::Scripts::Cafe::Scene {

// The cafe's top bar: money, raw fish in the wallet and the level, redrawn when they change.
// Sits on the screen canvas; builds its labels when created.
class CafeHud : public Engine::Injectable<CafeHud> {
public:
    void Awake() override;
    void Construct(Player::Caffe::Wallet& wallet, Services::ExperienceService& experienceService);
    void Update() override;

    const Engine::Text* MoneyText() const { return money.Get(); }
    const Engine::Text* FishText() const { return fish.Get(); }
    const Engine::Text* LevelText() const { return level.Get(); }

private:
    Player::Caffe::Wallet* wallet = nullptr;
    Services::ExperienceService* experienceService = nullptr;
    Engine::Ref<Engine::Text> money;
    Engine::Ref<Engine::Text> fish;
    Engine::Ref<Engine::Text> level;
    int shownMoney = -1;
    int shownFish = -1;
    int shownLevel = -1;
};

}  // namespace Content::Scripts::Cafe::Scene
