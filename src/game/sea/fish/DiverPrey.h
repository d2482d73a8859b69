#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/sea/fish/FishPrey.h"

namespace Content::Scripts::Sea::Player {
class PlayerSea;
}

namespace Content::Scripts::Sea::Fish {

// The diver as the fish see it, on the diver's own object (where its body collider is, so a ram's
// contact finds it): noticeable unless the diver says otherwise, and rams reported to whoever keeps
// the diver's health.
class DiverPrey : public Engine::Component, public FishPrey {
public:
    void SetDiver(Player::PlayerSea* diver);

    Engine::Transform& PreyTransform() override { return GetTransform(); }
    bool IsPlayerDontDetection() const override;
    void TakeRamDamage(float damage) override;

    // Every ram's damage, as it lands.
    Engine::Event<float> OnRammed;

private:
    Engine::Ref<Player::PlayerSea> diver;
};

}  // namespace Content::Scripts::Sea::Fish
