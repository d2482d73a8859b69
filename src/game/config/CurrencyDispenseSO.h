#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// One thrown coin's flight. The game's values are in assets/config/DispenseCurrencyAnimation.json;
// a flight made in code starts still (a coin a frame, landing at once, no arc, no scatter).
struct CurrencyAnimation {
    float spawnDelay = 0.0f;  // seconds between two coins
    float duration = 0.0f;    // flight time; also the stream's lead time
    float jumpForce = 0.0f;
    Engine::Vector3 yOffset{0.0f};
    float randomDestinationMultiplier = 0.0f;
    float scaleDuration = 0.0f;
    float rotationDuration = 0.0f;

    void Read(Config::ConfigReader& r);
};

// The coin stream from the player into a purchase marker.
class CurrencyDispenseSO {
public:
    Engine::Prefab CoinTemplate;  // a plain scene object, by its template name; none: no coins fly
    CurrencyAnimation Animation;

    void Read(Config::ConfigReader& r);
};

// Reads [x, y, z].
void ReadVector3(Config::ConfigReader& r, std::string_view key, Engine::Vector3& out);

}  // namespace Content::Scripts::SO
