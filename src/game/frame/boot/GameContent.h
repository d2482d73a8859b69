#pragma once

#include "game/frame/scopes/SceneContext.h"

#include <functional>

namespace Content::Scripts::Config {
class AssetDatabase;
class Registries;
}  // namespace Content::Scripts::Config

namespace Content::Scripts {

// What a scene's registration adds to the game before it starts: its templates and kinds, and the
// builders of its scene's content. The game's setup is the one there is; scenes see only this.
//
//     void AddCafeScene(GameContent& game) { game.AddCafeContent(&CafeScene::Build); }
class GameContent {
public:
    using ContentBuilder = std::function<void(Scopes::SceneContext&)>;

    // The setup's lists of templates, configuration kinds and content kinds.
    virtual Config::Registries& Registries() = 0;
    // The game data folder's configuration; assets load on first use.
    virtual Config::AssetDatabase& Assets() = 0;

    // Content builders run, in the order added, each time their scene is built.
    virtual void AddBootContent(ContentBuilder builder) = 0;
    virtual void AddCafeContent(ContentBuilder builder) = 0;
    virtual void AddSeaContent(ContentBuilder builder) = 0;

protected:
    ~GameContent() = default;
};

}  // namespace Content::Scripts
