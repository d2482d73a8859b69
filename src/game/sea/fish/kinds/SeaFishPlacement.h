#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::Scripts::Sea::Fish {

class SeaFishKinds;

// Where a level's fish live: schools of one kind spread around a centre, and lone hunters.
struct FishSchool {
    std::string Kind;
    Engine::Vector2 Centre{0.0f};  // x/y in the level, world units
    int Count = 1;
    float Spread = 1.5f;  // world units around the centre

    void Read(Config::ConfigReader& r);
};

struct FishLevelPlacement {
    std::vector<FishSchool> Schools;
    void Read(Config::ConfigReader& r);
};

// Every sea level's fish, in level order (assets/config/SeaFishPlacement.json).
class SeaFishPlacement {
public:
    void Read(Config::ConfigReader& r);
    const std::vector<FishLevelPlacement>& Levels() const { return levels; }

    // Puts the level's fish under `levelRoot`, each a copy of its kind's template; the level's
    // wiring gives them their services. An out-of-range level places none, with one error line.
    static int Place(Engine::GameObject& levelRoot, const SeaFishKinds& kinds, const SeaFishPlacement& placement,
                     int levelIndex);

private:
    std::vector<FishLevelPlacement> levels;
};

}  // namespace Content::Scripts::Sea::Fish
