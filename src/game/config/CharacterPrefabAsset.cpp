/*
 * Reads a character's capsule and animator graph, both required, each through its own Read.
 */
#include "game/config/CharacterPrefabAsset.h"

#include "game/config/VectorFields.h"

#include <fmt/format.h>

namespace Content::Scripts::Config {

// The height check needs both values, so it follows both reads: radius 0.5 needs a height of at
// least 1.0, and exactly 1.0 passes.
void CharacterPrefabAsset::ControllerShape::Read(ConfigReader& r) {
    r.Read("radius", radius, Range<float>{0.05f, 5.0f});
    r.Read("height", height, Range<float>{0.1f, 10.0f});
    // A capsule shorter than its two end caps cannot stand.
    if (height < 2.0f * radius)
        r.Fail("height", fmt::format("expected at least twice the radius ({}), found {}", 2.0f * radius, height));
    ReadVector(r, "center", center, Range<float>{-10.0f, 10.0f});
}

void CharacterPrefabAsset::Read(ConfigReader& r) {
    r.Read("Controller", Controller);
    r.Read("Animator", Animator);
}

}  // namespace Content::Scripts::Config
