#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cafe/player/TrailEffect.h"

namespace Content::Scripts::Player::Caffe {


// Starts the trail while the stick is pushed far enough, stops it otherwise.
class CharacterEffects : public Engine::Component {
public:
    static constexpr float TrailThreshold = 0.1f;

    explicit CharacterEffects(TrailEffect* trailEffect) : trailEffect(trailEffect) {}

    // `squaredDeflection` is the squared length of the joystick deflection.
    void HandleMoveEffect(float squaredDeflection);

private:
    Engine::Ref<TrailEffect> trailEffect;
};

}  // namespace Content::Scripts::Player::Caffe
