#pragma once

#include "engine/core/Transform.h"

namespace Content::Scripts::Services::Sea {
class SeaFishService;
}

namespace Content::Scripts::Sea::Fish {

class FishPrey;
class FishSettings;

// Whether the fish notices the diver, and the signal its states pass on: "the next step of the
// hunt or the flight should follow".
class FishFind {
public:
    void Init(Engine::Transform& root, FishSettings& settings, Services::Sea::SeaFishService& registry);

    // The diver can be noticed and is within the noticing radius (3D).
    bool HasPlayer() const;
    bool CheckDist() const;
    // The diver cannot be noticed at all (the boss fight, the end of the dive).
    bool IsBossFight() const;
    void SetPlayerFind() { isPlayerFind = true; }
    void ResetPlayerFind() { isPlayerFind = false; }
    bool IsPlayerFind() const { return isPlayerFind; }
    // The diver, or none before it is set up.
    FishPrey* PlayerSea() const;

private:
    Engine::Transform* transform = nullptr;
    FishSettings* fishSettings = nullptr;
    Services::Sea::SeaFishService* seaFishService = nullptr;
    bool isPlayerFind = false;
};

}  // namespace Content::Scripts::Sea::Fish
