/*
 * Reads the schools of each sea level and turns one level's schools into fish. CheckKinds is meant
 * to run once after loading and stops at the first bad school with an exception, while Place logs
 * a problem and carries on. Place decides only the positions; the making of each copy is left to
 * the caller's function, so nothing here depends on the scene.
 */
#include "game/sea/fish/kinds/SeaFishPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/ConfigError.h"
#include "game/config/VectorFields.h"
#include "game/sea/fish/kinds/FishPrefab.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"

#include <cmath>

namespace Content::Scripts::Sea::Fish {

void FishSchool::Read(Config::ConfigReader& r) {
    r.Read("Kind", Kind);
    Config::ReadVector(r, "Centre", Centre, Config::Range<float>{-1000.0f, 1000.0f});
    // Count and Spread may be left out, which gives a single fish at the centre.
    r.ReadOr("Count", Count, 1, Config::Range<int>{1, 200});
    r.ReadOr("Spread", Spread, 1.5f, Config::Range<float>{0.0f, 50.0f});
}

void FishLevelPlacement::Read(Config::ConfigReader& r) { r.Read("Schools", Schools); }

void SeaFishPlacement::Read(Config::ConfigReader& r) { r.Read("Levels", levels); }

void SeaFishPlacement::CheckKinds(const SeaFishKinds& kinds, const SeaFishPlacement& placement, const std::string& file) {
    // A school of a kind nobody describes is a broken data file, not a dive without those fish.
    for (size_t level = 0; level < placement.levels.size(); ++level) {
        const auto& schools = placement.levels[level].Schools;
        for (size_t i = 0; i < schools.size(); ++i)
            if (!kinds.Find(schools[i].Kind))
                throw Config::ConfigError(file, "Levels[" + std::to_string(level) + "].Schools[" + std::to_string(i) + "].Kind",
                                          "expected a kind of SeaFishKinds, found \"" + schools[i].Kind + "\"");
    }
}

int SeaFishPlacement::Place(const SeaFishKinds& kinds, const SeaFishPlacement& placement, int levelIndex,
                            const Make& make) {
    // The index is checked for being negative first, since it is cast to an unsigned size further
    // down.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(placement.levels.size())) {
        Engine::Log::Error("No fish placement for sea level {}: the level has no fish", levelIndex);
        return 0;
    }
    int placed = 0;
    for (const FishSchool& school : placement.levels[static_cast<size_t>(levelIndex)].Schools) {
        const FishKind* kind = kinds.Find(school.Kind);
        if (!kind) {
            Engine::Log::Error("Sea level {} places unknown fish kind '{}'", levelIndex, school.Kind);
            continue;
        }
        // One template serves the whole school.
        const Engine::Prefab prefab = FishPrefab::Make(*kind);
        // The square root keeps the density even from the centre outward. For 4 fish and a spread
        // of 1.5, the first lies at 1.5 * sqrt(0.125) = 0.53 from the centre and the last at 1.5 *
        // sqrt(0.875) = 1.40. A lone fish gets 0 and sits exactly on the centre.
        for (int i = 0; i < school.Count; ++i) {
            // A sunflower spiral: evenly spread, the same every dive.
            const float t = school.Count > 1 ? std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(school.Count)) : 0.0f;
            // Each fish is turned about 137.5 degrees on from the one before, so neighbours in the
            // order do not line up.
            const float angle = 2.39996f * static_cast<float>(i);
            // The z value waves between 2.5 and 3.5 with the index, so the fish of a school do not
            // all share one depth; the first is at 3.0.
            const Engine::Vector3 at{school.Centre.x + school.Spread * t * std::cos(angle),
                                     school.Centre.y + school.Spread * t * std::sin(angle),
                                     3.0f + 0.5f * std::sin(1.7f * static_cast<float>(i))};
            // The root stays unturned: the model inside turns toward where the fish swims.
            if (make(prefab, at, Engine::Math::Identity)) ++placed;
        }
    }
    return placed;
}

}  // namespace Content::Scripts::Sea::Fish
