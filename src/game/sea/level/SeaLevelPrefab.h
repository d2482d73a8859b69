#pragma once

#include "engine/core/World.h"
#include "game/sea/level/SeaLevelLayout.h"

#include <memory>
#include <string>

namespace Content::Scripts::Sea::Boss {
struct OctoBossTemplateSO;
}

namespace Content::Scripts::Sea::Level {

struct SeaKinds;

// A dive's template, built from its layout: a SeaLevel at the root with its reference points, the
// exit to the surface and the boss room (an inactive gate, a trigger on the diver's layer, the
// octopus guarding it, made with what every octopus shares), the water's depth gradient behind the
// level, the pieces by their kinds and the light rays with their controller.
class SeaLevelPrefab {
public:
    static Engine::Prefab Make(std::string name, std::shared_ptr<const SeaLevelLayout> layout, const SeaKinds& kinds,
                               std::shared_ptr<const Boss::OctoBossTemplateSO> bossLook);
};

}  // namespace Content::Scripts::Sea::Level
