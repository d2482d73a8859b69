/*
 * Sets up what the diver needs in the sea scene: a spawn point, a follow camera, an on-screen
 * stick and three services that receive them. The world objects come first because the services
 * take pointers to them in their constructors. Two small hooks tie this to the game: one hands
 * over the scene builder to be run later, the other registers the diver's template.
 */
#include "game/sea/player/DiverSceneContent.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/input/JoystickService.h"
#include "game/config/AssetDatabase.h"
#include "game/config/Registries.h"
#include "game/config/TemplateLibrary.h"
#include "game/frame/boot/GameContent.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/player/DiverPrefab.h"
#include "game/sea/player/DiverTemplateSO.h"
#include "game/sea/player/PlayerService.h"

namespace Content::Scripts::Sea::Player {

namespace {
// Two separate keys that happen to match: this one names the template in the library, the other
// the tuning in the asset database.
constexpr const char* TemplateName = "PlayerSea";  // as GameDataSO.json names it
constexpr const char* TuningName = "PlayerSea";
}  // namespace

void BuildDiverScene(Scopes::SceneContext& scene) {
    Engine::World& world = scene.World;
    const SO::Sea::DiverTemplateSO& tuning = scene.Assets.Load<SO::Sea::DiverTemplateSO>(TuningName);
    const SO::Sea::DiverSceneTuning& view = tuning.Scene;

    Engine::Camera* camera = Engine::Camera::Main();
    Engine::CameraBrain* brain = nullptr;
    // Without a main camera the brain stays null and is passed on as such; a brain already on the
    // camera is reused, so a second isn't added.
    if (camera) {
        brain = camera->GetGameObject().GetComponent<Engine::CameraBrain>();
        if (!brain) brain = camera->GetGameObject().AddComponent<Engine::CameraBrain>();
    }
    Engine::GameObject* spawn = world.CreateGameObject("PlayerSpawnPoint");
    spawn->GetTransform().SetPosition(view.SpawnPoint);
    Engine::GameObject* followPoint = world.CreateGameObject("PlayerFollowPoint");
    followPoint->GetTransform().SetPosition(view.SpawnPoint);
    Engine::GameObject* cameraObject = world.CreateGameObject("DiverVirtualCamera");
    auto* diverCamera = cameraObject->AddComponent<Engine::VirtualCamera>();
    diverCamera->SetFollow(followPoint);
    diverCamera->SetFollowOffset(view.CameraOffset);
    diverCamera->SetFixedRotation(view.CameraAngles);
    // The lens is read, changed and set back, so its other fields keep their values.
    Engine::LensSettings lens = diverCamera->Lens();
    lens.fieldOfView = view.FieldOfView;
    lens.landscapeFieldOfView = view.LandscapeFieldOfView;
    diverCamera->SetLens(lens);
    // Starts where following would put it, so the camera needn't glide in: spawn (0, -2, 0) with
    // offset (0, 0, -10) gives (0, -2, -10).
    cameraObject->GetTransform().SetPosition(view.SpawnPoint + view.CameraOffset);

    Engine::GameObject* hud = world.CreateGameObject("DiverStickCanvas");
    auto* canvas = hud->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = view.ReferenceResolution;
    hud->AddComponent<Engine::RectTransform>();
    Engine::GameObject* stick = world.CreateGameObject("Joystick", &hud->GetTransform());
    auto* joystick = stick->AddComponent<Engine::Joystick>();
    joystick->radius = view.JoystickRadius;
    joystick->restPosition = view.JoystickRestPosition;
    // The stick places its idle base when enabled: enable it again now that its rest is set.
    joystick->SetEnabled(false);
    joystick->SetEnabled(true);

    Engine::GameObject& root = scene.Root;
    // The services hang under the scene's root, while the points, camera and stick canvas above
    // are made without that parent.
    world.CreateGameObject("JoystickService", &root.GetTransform())->AddComponent<Services::JoystickService>(joystick);
    world.CreateGameObject("CameraService", &root.GetTransform())
        ->AddComponent<Services::Sea::CameraService>(Services::Sea::CameraService::CameraVirtualControl{brain, diverCamera},
                                                     followPoint);
    world.CreateGameObject("PlayerService", &root.GetTransform())
        ->AddComponent<Services::Sea::PlayerService>(&spawn->GetTransform());
}

void AddDiverContent(GameContent& game) { game.AddSeaContent(&BuildDiverScene); }

void RegisterDiverTemplate(Config::Registries& registries, Config::AssetDatabase& assets) {
    // Nothing is loaded here, since this overload reads its data when a diver is built; `assets`
    // must therefore live as long as the registration.
    registries.Get<SO::TemplateLibrary>().Register(TemplateName, DiverPrefab(assets));
}

}  // namespace Content::Scripts::Sea::Player
