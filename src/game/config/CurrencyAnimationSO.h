#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How collected money flies from a pile into the player.
class CurrencyAnimationSO {
public:
    // Fly out
    float FlyOutRadius = 0.5f;
    float FlyOutHeight = 0.7f;
    float FlyOutDuration = 0.2f;
    float FlyOutScale = 1.2f;
    Engine::Ease FlyOutEase = Engine::Ease::OutQuad;
    // Fly in
    float FlyInDuration = 0.3f;
    float FlyInScale = 0.3f;
    Engine::Ease FlyInEase = Engine::Ease::InQuad;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
