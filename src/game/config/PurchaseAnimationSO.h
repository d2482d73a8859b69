#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// The punch an area's model gets when it is bought.
class PurchaseAnimationSO {
public:
    float Duration = 0.5f;  // seconds
    int Vibrato = 10;
    float Elasticty = 1.0f;
    Engine::Ease TweenEase = Engine::Ease::Linear;

    void Read(Config::ConfigReader& r);
};

// Reads an easing written by name ("OutBack"); a name that is no easing fails the load.
void ReadEase(Config::ConfigReader& r, std::string_view key, Engine::Ease& out, Engine::Ease fallback);

}  // namespace Content::Scripts::SO
