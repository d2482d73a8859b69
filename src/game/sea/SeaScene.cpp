#include "game/sea/SeaScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/frame/boot/GameContent.h"
#include "game/sea/player/DiverSceneContent.h"

namespace Content::Scripts::Sea::Scene {

void SeaScene::Build(Scopes::SceneContext& scene) {
    Engine::World& world = scene.World;
    // Deep blue all round: the fog closes in fast under water.
    Engine::RenderSettings& look = world.GetSystem<Engine::RenderSettings>();
    look.fog = true;
    look.fogColor = {0.05f, 0.32f, 0.48f, 1.0f};
    look.fogStart = 8.0f;
    look.fogEnd = 45.0f;
    look.ambientColor = {0.35f, 0.55f, 0.65f, 1.0f};
    look.lightColor = {0.8f, 0.95f, 1.0f, 1.0f};
    look.lightIntensity = 0.7f;

    Engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = look.fogColor;
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -12.0f});
}

void AddSeaScene(GameContent& game) {
    game.AddSeaContent(&SeaScene::Build);
    Player::Sea::AddDiverContent(game);
}

}  // namespace Content::Scripts::Sea::Scene
