#pragma once

#include "engine/core/World.h"

namespace Engine {
class GameObject;
}
namespace Content::Scripts {
class GameContent;
}
namespace Content::Scripts::Scopes {
struct SceneContext;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}

namespace Content::Scripts::Sea::Boss {

class OctoBoss;
struct OctoBossLayout;
struct OctoBossTemplateSO;

// The octopus of a level and what it throws.
class OctoBossPrefab {
public:
    // assets/config/OctoBoss.json
    static constexpr const char* AssetName = "OctoBoss";

    // Builds the boss into its level: its body on the boss layer, the model that leans towards the
    // diver (with the hit point, the mouth and the launch point on it), eight waving arms, its
    // settings, loot, flash, fight states and the room's gate and trigger.
    static OctoBoss* Build(Engine::GameObject& levelRoot, const OctoBossLayout& layout, const OctoBossTemplateSO& look,
                           Engine::GameObject* gate, Cafe::Items::InputTrigger* trigger);
    // The plain and the homing projectile, and the boss's blood.
    static Engine::Prefab Projectile(const OctoBossTemplateSO& look, bool homing);
    static Engine::Prefab Blood(const OctoBossTemplateSO& look);
    // The pools' templates for the scene.
    static void BuildScene(Scopes::SceneContext& scene);
};

// Registers the boss's sea content; call before the game starts.
void AddOctoBossContent(GameContent& game);

}  // namespace Content::Scripts::Sea::Boss
