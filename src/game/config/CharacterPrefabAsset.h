#pragma once

#include "engine/core/Math.h"
#include "game/config/AnimatorControllerAsset.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::Config {

// What a walking character template reads from its file (the cafe's player:
// assets/config/CafePlayer.json): the capsule it walks in and its animator graph.
//
//   { "Controller": { "radius": 0.35, "height": 1.7, "center": [0, 0.85, 0] },
//     "Animator": { "parameters": [...], "layers": [...] } }
class CharacterPrefabAsset {
public:
    // The character controller's capsule, in metres, in the character's own frame.
    struct ControllerShape {
        float radius = 0.5f;
        float height = 2.0f;  // at least twice the radius
        Engine::Vector3 center{0.0f, 1.0f, 0.0f};
        void Read(ConfigReader& r);
    };

    ControllerShape Controller;
    AnimatorControllerAsset Animator;

    void Read(ConfigReader& r);
};

}  // namespace Content::Scripts::Config
