#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/ui/UiLayout.h"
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
// Sits on the screen canvas and builds its layout (assets/ui/CafeHud.json) there when created;
// it writes the numbers into the texts "Money/Amount", "RawFish/Amount" and "Level/Amount".
class CafeHud : public Engine::Injectable<CafeHud> {
public:
    explicit CafeHud(Engine::UiLayout layout);
    void Awake() override;
    void Construct(Player::Caffe::Wallet& wallet, Services::ExperienceService& experienceService);
    void Update() override;

    const Engine::Text* MoneyText() const { return money.Get(); }
    const Engine::Text* FishText() const { return fish.Get(); }
    const Engine::Text* LevelText() const { return level.Get(); }

private:
    Engine::UiLayout layout;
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
