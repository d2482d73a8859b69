#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <functional>
#include <utility>
#include <vector>

namespace Content::Scripts::Config {
class AssetDatabase;
class Registries;
}  // namespace Content::Scripts::Config
namespace Content::Scripts::SO {
class GameDataSO;
}

namespace Content::Scripts::Scopes {

// What a scene's content builder works with while the scene is being built, before its container
// exists. Service components for the scene's installer go on `Root` (or its active children);
// everything else the scene shows goes anywhere in the scene. Every component created here
// receives its Construct call once the scene's container has started, in creation order.
struct SceneContext {
    Engine::World& World;
    Engine::Scene& Scene;
    Engine::GameObject& Root;
    Config::AssetDatabase& Assets;
    const SO::GameDataSO& GameData;
    // The setup's templates and content kinds.
    Config::Registries& Registries;

    // Set-up that needs the scene's services (a counter's first dishes, a pile's first coins): run
    // once every component of the scene has its collaborators, before the scene's first frame, in
    // the order added.
    void AfterWiring(std::function<void()> step) { afterWiring.push_back(std::move(step)); }
    void RunAfterWiring() {
        auto steps = std::move(afterWiring);
        afterWiring.clear();
        for (auto& step : steps) step();
    }
    std::vector<std::function<void()>> afterWiring;
};

}  // namespace Content::Scripts::Scopes
