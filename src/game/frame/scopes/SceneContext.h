#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Content::Scripts::Config {
class AssetDatabase;
}
namespace Content::Scripts::SO {
class GameDataSO;
}

namespace Content::Scripts::Scopes {

// What a scene's content builder works with while the scene is being built, before its container
// exists. Service components for the scene's installer go on `Root` (or its active children);
// everything else the scene shows goes anywhere in the scene. Every component created here
// receives its Construct call once the scene's container has started.
struct SceneContext {
    Engine::World& World;
    Engine::Scene& Scene;
    Engine::GameObject& Root;
    Config::AssetDatabase& Assets;
    const SO::GameDataSO& GameData;
};

}  // namespace Content::Scripts::Scopes
