#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How collected money flies from a pile into the player. The game's values are in
// assets/config/ReceiveCurrencyAnimation.json; an asset made in code starts still (coins go
// straight in at their own size).
class CurrencyAnimationSO {
public:
    // Fly out
    float FlyOutRadius = 0.0f;
    float FlyOutHeight = 0.0f;
    float FlyOutDuration = 0.0f;  // seconds
    float FlyOutScale = 1.0f;
    Engine::Ease FlyOutEase = Engine::Ease::Linear;
    // Fly in
    float FlyInDuration = 0.0f;  // seconds
    float FlyInScale = 1.0f;
    Engine::Ease FlyInEase = Engine::Ease::Linear;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
