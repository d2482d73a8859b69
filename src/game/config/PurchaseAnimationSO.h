#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

#include <optional>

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

// Reads an easing written by name ("OutBack"); a name that is no easing fails the load. Without a
// fallback the key must be there.
void ReadEase(Config::ConfigReader& r, std::string_view key, Engine::Ease& out,
              std::optional<Engine::Ease> fallback = std::nullopt);

}  // namespace Content::Scripts::SO
