#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// The punch an area's model gets when it is bought. The game's values are in
// assets/config/PurchaseAnimation.json; an asset made in code has no punch (zero duration).
class PurchaseAnimationSO {
public:
    // What a file may leave out.
    static constexpr int DefaultVibrato = 10;
    static constexpr float DefaultElasticty = 1.0f;
    static constexpr Engine::Ease DefaultTweenEase = Engine::Ease::Linear;

    float Duration = 0.0f;  // seconds
    int Vibrato = DefaultVibrato;
    float Elasticty = DefaultElasticty;
    Engine::Ease TweenEase = DefaultTweenEase;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
