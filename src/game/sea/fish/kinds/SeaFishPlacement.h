#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
struct Prefab;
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

    // Makes one copy of a fish template at a place; false when it could not.
    using Make = std::function<bool(const Engine::Prefab&, const Engine::Vector3&, const Engine::Quaternion&)>;
    // Makes the level's fish, each a copy of its kind's template; returns how many. An
    // out-of-range level or an unknown kind places none of them, with one error line.
    // Every school names a described kind; otherwise a ConfigError naming `file` and the school.
    static void CheckKinds(const SeaFishKinds& kinds, const SeaFishPlacement& placement, const std::string& file);
    static int Place(const SeaFishKinds& kinds, const SeaFishPlacement& placement, int levelIndex, const Make& make);

private:
    std::vector<FishLevelPlacement> levels;
};

}  // namespace Content::Scripts::Sea::Fish
