#include "game/cafe/scene/CafeScene.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sway.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AnalyticsManager.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/AssistantPrefab.h"
#include "game/cafe/camera/CameraService.h"
#include "game/frame/input/JoystickService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/ui/CafeScreens.h"
#include "game/cafe/ui/CafeScreensConfig.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafePrefabs.h"
#include "game/cafe/visitors/VisitorPrefab.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/scene/CafeAreasBuilder.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/marker/MarkerPanel.h"
#include "game/cafe/scene/MarkerViewToggle.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/scene/GameplayScope.h"
#include "game/cafe/tasks/TasksPrefabs.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/config/CafeConfig.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/config/Registries.h"
#include "game/config/TemplateLibrary.h"
#include "game/config/UiLayoutAsset.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"

namespace Content::Scripts::Cafe::Scene {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
namespace Models = Engine::Models;

// From the reception's desk to the first spot of the line, world units.
constexpr float ReceptionQueueDistance = 1.4f;
// Metres the beach sand reaches past the deck's sea edge before the water takes over.
constexpr float ShoreReach = 1.0f;

GameObject* Part(Engine::World& world, const char* name, const std::shared_ptr<Engine::Mesh>& mesh, const Color& color,
                 const Vector3& at, const Vector3& euler = Vector3{0.0f}) {
    GameObject* go = world.CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->GetTransform().SetEulerAngles(euler);
    go->AddComponent<Engine::MeshRenderer>(mesh, Models::SharedColor(color));
    return go;
}

void BuildLighting(Engine::World& world) {
    Engine::RenderSettings& look = world.GetSystem<Engine::RenderSettings>();
    look.fog = true;
    look.fogColor = {0.98f, 0.82f, 0.66f, 1.0f};
    look.fogStart = 30.0f;
    look.fogEnd = 80.0f;
    look.ambientColor = {0.62f, 0.55f, 0.52f, 1.0f};
    look.lightColor = {1.0f, 0.9f, 0.76f, 1.0f};
    look.lightIntensity = 0.9f;
    look.lightDirection = Engine::Math::Normalized(Vector3{-0.5f, -1.0f, 0.3f});
}

// The sea in front of the deck (+z), seen from the deck: from the sandy shore it deepens in bands,
// pale turquoise over the sand, then lagoon, then the deep blue, each band a see-through water over
// its own seabed. The water rides one slow swell; a foam line laps the shore and white crests rise
// and sink out on the water, each out of step with the next.
void BuildSea(Engine::World& world, float shore) {
    struct Band {
        float from, to;    // metres out from the deck's sea edge
        Color water, bed;  // the water's colour (alpha: how much of the bed it hides) and the bed's
        float bedDepth;    // metres below the deck
    };
    static const Band bands[] = {
        {-2.0f, 5.0f, {0.1f, 0.72f, 0.82f, 0.55f}, {0.66f, 0.64f, 0.5f, 1.0f}, 0.75f},
        {5.0f, 11.0f, {0.06f, 0.6f, 0.82f, 0.7f}, {0.45f, 0.58f, 0.52f, 1.0f}, 1.3f},
        {11.0f, 70.0f, {0.05f, 0.45f, 0.78f, 0.84f}, {0.22f, 0.36f, 0.45f, 1.0f}, 2.4f},
    };
    constexpr float Width = 120.0f;           // metres along the shore
    constexpr float SwellPivot = 10.0f;       // metres out: the swell rocks about this line
    constexpr float WaterLevel = -0.35f;      // metres below the deck's top
    GameObject* water = world.CreateGameObject("Sea");
    water->GetTransform().SetPosition({0.0f, WaterLevel, shore + SwellPivot});
    uint32_t pattern = 9;
    for (const Band& b : bands) {
        const float length = b.to - b.from, middle = (b.from + b.to) * 0.5f;
        Part(world, "Seabed", Engine::MeshBuilder::WavyPlane({Width, length}, 20, 0.3f, pattern + 10), b.bed,
             {0.0f, -b.bedDepth, shore + middle});
        auto material = std::make_shared<Engine::Material>(b.water, true);
        material->glossiness = 0.9f;
        GameObject* band = world.CreateGameObject("Water", &water->GetTransform());
        band->GetTransform().SetLocalPosition({0.0f, 0.0f, middle - SwellPivot});
        band->AddComponent<Engine::MeshRenderer>(
            Engine::MeshBuilder::WavyPlane({Width, length}, std::max(4, static_cast<int>(length)), 0.08f, pattern++), material);
    }
    // The swell: the sea rises, falls and rocks a little, slowly; at the shore it moves about a
    // hand's breadth, so it never floods the planks.
    water->AddComponent<Engine::Sway>()->SetMotion({0.25f, 0.0f, 0.2f}, {0.3f, 0.06f, 0.2f}, 4.5f);

    // Foam where the water meets the sand, running up and back. Solid white: a see-through foam
    // could be drawn before the water beside it and vanish under it.
    auto foam = Models::SharedColor({0.96f, 0.99f, 1.0f, 1.0f});
    for (int k = 0; k < 2; ++k) {
        GameObject* line = world.CreateGameObject("ShoreFoam");
        line->GetTransform().SetPosition({0.0f, WaterLevel + 0.06f, shore + ShoreReach - 0.3f - 0.5f * static_cast<float>(k)});
        line->AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box({Width, 0.03f, 0.22f - 0.06f * static_cast<float>(k)}), foam);
        line->AddComponent<Engine::Sway>()->SetMotion(Vector3{0.0f}, {0.0f, 0.04f, 0.35f}, 3.2f, 0.35f * static_cast<float>(k));
    }
    // Crests out on the water: they ride the swell and dip under and out again.
    for (uint32_t i = 0; i < 18; ++i) {
        const float u = static_cast<float>((i * 37u + 11u) % 29u) / 29.0f;
        const float v = static_cast<float>((i * 53u + 5u) % 18u) / 18.0f;
        GameObject* crest = world.CreateGameObject("Crest", &water->GetTransform());
        crest->GetTransform().SetLocalPosition({-20.0f + 40.0f * u, 0.02f, 3.0f + 24.0f * v - SwellPivot});
        crest->GetTransform().SetLocalEulerAngles({0.0f, -12.0f + 24.0f * v, 0.0f});
        crest->AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box({0.9f + 0.8f * v, 0.04f, 0.12f}), foam);
        crest->AddComponent<Engine::Sway>()->SetMotion(Vector3{0.0f}, {0.4f, 0.09f, 0.0f}, 2.6f + 1.2f * u,
                                                       static_cast<float>(i) * 0.37f);
    }
}

// Floor, railing, sea, pier and the quiet decoration around the areas.
void BuildSurroundings(Engine::World& world, const CafeLayout& layout, const CafeKinds& kinds) {
    const float hx = layout.FloorSize.x * 0.5f, hz = layout.FloorSize.y * 0.5f;
    // Sand all round, low enough that its waves never poke through the boardwalk deck on top. On
    // the sea side it stops a step past the deck's edge: further out it would break through the
    // water as pale islands. Its colour is chosen lit: the midday sun on flat sand brightens it by
    // about 1.4, and a brighter sand would burn out to one flat yellow.
    const float landBack = -hz - 12.0f, landFront = hz + ShoreReach;
    Part(world, "Sand",
         Engine::MeshBuilder::WavyPlane({layout.FloorSize.x + 40.0f, landFront - landBack}, 24, 0.1f, 3),
         {0.66f, 0.64f, 0.52f, 1.0f}, {0.0f, -0.25f, (landBack + landFront) * 0.5f});
    GameObject* deck = world.CreateGameObject("Boardwalk");
    deck->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < static_cast<int>(layout.FloorSize.y / 1.5f); ++i) {
        const float z = -hz + 0.75f + 1.5f * static_cast<float>(i);
        // Pale honey wood, chosen lit like the sand: the sun and the sky brighten flat red by
        // about 1.45, so a redder plank would burn out to one flat orange.
        const Color plank = (i % 2) ? Color{0.62f, 0.56f, 0.42f, 1.0f} : Color{0.6f, 0.53f, 0.4f, 1.0f};
        Models::AddPart(*deck, "Plank", Engine::MeshBuilder::Box({layout.FloorSize.x, 0.1f, 1.44f}), plank,
                        {0.0f, -0.04f, z});
    }
    auto* floor = deck->AddComponent<Engine::NavMeshFloor>();
    floor->SetSize({layout.FloorSize.x, 0.0f, layout.FloorSize.y});
    // Everything standing on the deck leaves its soft shadow on the planks' top.
    world.GetSystem<Engine::RenderSettings>().shadowGroundHeight = 0.01f;

    // A low white railing on the land sides; the sea side stays open. Posts are thicker than the
    // rails and stand proud of them, and the back rails stop inside the corner posts: no two faces
    // share a plane, so the picture never flickers between them.
    const Color rail{0.97f, 0.96f, 0.92f, 1.0f};
    const Color post{0.55f, 0.4f, 0.3f, 1.0f};
    constexpr float PostWidth = 0.2f;  // metres; the top rail is 0.16 deep
    enum Ends { BothPosts, NoPostAtStart, NoPostAtEnd };
    auto railing = [&](const char* name, const Vector3& at, float length, float yaw, Ends ends) {
        GameObject* go = world.CreateGameObject(name);
        go->GetTransform().SetPosition(at);
        go->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        // A back rail ends in the side railing's corner post instead of crossing the side rail.
        const float trimStart = ends == NoPostAtStart ? PostWidth * 0.5f : 0.0f;
        const float trimEnd = ends == NoPostAtEnd ? PostWidth * 0.5f : 0.0f;
        const float railLength = length - trimStart - trimEnd;
        const float railMid = (trimStart - trimEnd) * 0.5f;
        Models::AddPart(*go, "Rail", Engine::MeshBuilder::Box({railLength, 0.12f, 0.16f}), rail, {railMid, 0.85f, 0.0f});
        Models::AddPart(*go, "Low", Engine::MeshBuilder::Box({railLength, 0.08f, 0.1f}), rail, {railMid, 0.4f, 0.0f});
        const int spans = std::max(1, static_cast<int>(std::round(length / 2.0f)));
        for (int i = 0; i <= spans; ++i) {
            if ((i == 0 && ends == NoPostAtStart) || (i == spans && ends == NoPostAtEnd)) continue;
            const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(spans);
            Models::AddPart(*go, "Post", Engine::MeshBuilder::Box({PostWidth, 1.0f, PostWidth}), post, {x, 0.5f, 0.0f});
        }
        CafeParts::Solid(*go, {length, 1.2f, 0.4f}, {0.0f, 0.6f, 0.0f});
    };
    railing("RailingLeft", {-hx, 0.0f, 0.0f}, layout.FloorSize.y, 90.0f, BothPosts);
    railing("RailingRight", {hx, 0.0f, 0.0f}, layout.FloorSize.y, 90.0f, BothPosts);
    // The land side has the gate the visitors come through; its gate posts end the rails there.
    const float gateLeft = layout.EntranceX - layout.EntranceWidth * 0.5f;
    const float gateRight = layout.EntranceX + layout.EntranceWidth * 0.5f;
    if (gateLeft > -hx) railing("RailingBack", {(-hx + gateLeft) * 0.5f, 0.0f, -hz}, gateLeft + hx, 0.0f, NoPostAtStart);
    if (gateRight < hx) railing("RailingBack", {(gateRight + hx) * 0.5f, 0.0f, -hz}, hx - gateRight, 0.0f, NoPostAtEnd);
    for (float x : {gateLeft, gateRight}) {
        Models::AddPart(*Part(world, "GatePost", Engine::MeshBuilder::Box({0.3f, 2.2f, 0.3f}), post, {x, 1.1f, -hz}), "Lamp",
                        Engine::MeshBuilder::Sphere(0.2f, 8, 5), {1.0f, 0.9f, 0.55f, 1.0f}, {0.0f, 1.2f, 0.0f});
    }
    // The sea edge is closed by the ramp's railing, open where its walkway leads out to the piers.

    BuildSea(world, hz);
    const Vector3 rocks[] = {{-8.0f, -0.4f, hz + 4.0f}, {-3.5f, -0.5f, hz + 7.0f}, {13.5f, 0.0f, hz - 2.0f},
                             {-14.0f, 0.0f, 4.0f}};
    for (uint32_t i = 0; i < 4; ++i) {
        GameObject* rock = world.CreateGameObject("Rock");
        Models::Rock(*rock, 1.4f + 0.3f * static_cast<float>(i), i + 1);
        rock->GetTransform().SetPosition(rocks[i]);
    }
    // Palms outside the railing.
    const Vector3 palms[] = {{-14.5f, 0.0f, -8.0f}, {14.5f, 0.0f, -2.0f}, {-14.0f, 0.0f, 10.0f}, {15.0f, 0.0f, 9.0f}};
    for (const Vector3& at : palms) {
        GameObject* palm = world.CreateGameObject("Palm");
        palm->GetTransform().SetPosition(at);
        Models::AddPart(*palm, "Trunk", Engine::MeshBuilder::Cylinder(0.22f, 4.0f, 8), {0.6f, 0.45f, 0.3f, 1.0f},
                        {0.0f, 2.0f, 0.0f});
        // The crown sways in the breeze, each palm out of step with the next.
        GameObject* crown = world.CreateGameObject("Crown", &palm->GetTransform());
        crown->GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
        for (int k = 0; k < 5; ++k)
            Models::AddPart(*crown, "Frond", Engine::MeshBuilder::Box({0.5f, 0.06f, 2.2f}), {0.25f, 0.65f, 0.3f, 1.0f},
                            {0.0f, 0.0f, 0.0f}, {20.0f, 72.0f * static_cast<float>(k), 0.0f});
        crown->AddComponent<Engine::Sway>()->SetMotion({5.0f, 6.0f, 4.0f}, Vector3{0.0f}, 3.2f + 0.4f * (at.x > 0.0f ? 1.0f : 0.0f),
                                                       0.13f * (at.z + 8.0f));
    }
    // What already stands on the spots kept for the cafe's future.
    for (const auto& spot : layout.ReservedSpots)
        if (const SpotRole* role = kinds.roles.Find(spot.Role)) (*role)(world, layout, spot);
}

// The visitors' service with its three points: they come in through the land-side gate, line up
// in front of the reception (the line growing back towards the gate) and leave through the gate.
void BuildVisitorPoints(Engine::World& world, const CafeLayout& layout, Engine::Transform& root) {
    const float hz = layout.FloorSize.y * 0.5f;
    auto point = [&](const char* name, const Vector3& at, const Engine::Quaternion& rotation) {
        GameObject* go = world.CreateGameObject(name);
        go->GetTransform().SetPositionAndRotation(at, rotation);
        return &go->GetTransform();
    };
    Visitors::VisitorsService::Parts parts;
    const Engine::Quaternion inward = Engine::Math::Euler(0.0f, 0.0f, 0.0f);
    parts.visitorSpawnpoint = point("VisitorSpawnpoint", {layout.EntranceX - 0.6f, 0.0f, -hz + 0.8f}, inward);
    parts.finishPoint = point("VisitorFinishPoint", {layout.EntranceX + 0.6f, 0.0f, -hz + 0.8f}, inward);
    // In front of the first reception's desk, facing away from it.
    Vector3 queueAt{layout.EntranceX, 0.0f, -hz + 2.0f};
    Engine::Quaternion queueRotation = Engine::Math::Euler(0.0f, 180.0f, 0.0f);
    for (const CafeLayout::Area& a : layout.Areas) {
        if (a.Kind != "Reception") continue;
        const Engine::Quaternion areaRotation = Engine::Math::Euler(0.0f, a.Yaw, 0.0f);
        queueAt = a.Position + areaRotation * Vector3{0.0f, 0.0f, -ReceptionQueueDistance};
        queueRotation = areaRotation * Engine::Math::Euler(0.0f, 180.0f, 0.0f);
        break;
    }
    parts.visitorsQueuePoint = point("VisitorsQueuePoint", queueAt, queueRotation);
    world.CreateGameObject("VisitorsService", &root)->AddComponent<Visitors::VisitorsService>()->SetData(parts);
}

}  // namespace

void CafeScene::Build(Scopes::SceneContext& scene) {
    Engine::World& world = scene.World;
    const CafeKinds& kinds = scene.Registries.Get<CafeKinds>();
    // A broken data file stops the game as a configuration error, naming the file and the key.
    CafeLayout layout = CafeLayout::Load(scene.Assets);
    const CafeSceneTuning& tuning = scene.Assets.Load<CafeSceneTuning>("CafeScene");

    BuildLighting(world);
    BuildSurroundings(world, layout, kinds);

    // The rendering camera and the two follow cameras (the ramp's waits below the main one).
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = tuning.FieldOfView;
    camera->backgroundColor = world.GetSystem<Engine::RenderSettings>().fogColor;
    cameraObject->GetTransform().SetPosition(layout.PlayerStart + tuning.CameraOffset);
    cameraObject->GetTransform().SetEulerAngles(tuning.CameraAngles);
    cameraObject->AddComponent<Engine::CameraBrain>()->SetDefaultBlend(tuning.BlendTime);
    auto followCamera = [&](const char* name, int priority, const Vector3& offset) {
        GameObject* go = world.CreateGameObject(name);
        go->GetTransform().SetPosition(layout.PlayerStart + offset);
        auto* vc = go->AddComponent<Engine::VirtualCamera>();
        vc->SetFollowOffset(offset);
        vc->SetFixedRotation(tuning.CameraAngles);
        Engine::LensSettings lens = vc->Lens();
        lens.fieldOfView = tuning.FieldOfView;
        vc->SetLens(lens);
        vc->SetPriority(priority);
        vc->SetLookAhead({tuning.CameraLookAheadTime, tuning.CameraLookAheadDistance, tuning.CameraLookAheadDamping});
        return vc;
    };
    Engine::VirtualCamera* mainFollow = followCamera("MainVirtualCamera", 10, tuning.CameraOffset);
    Engine::VirtualCamera* rampFollow = followCamera("RampTransitionCamera", 0, tuning.RampCameraOffset);

    // The screen: money, fish and level at the top, the stick where the thumb rests.
    GameObject* hud = world.CreateGameObject("Hud");
    auto* canvas = hud->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = tuning.Hud.ReferenceResolution;
    canvas->matchWidthOrHeight = tuning.Hud.MatchWidthOrHeight;
    canvas->matchShorterSide = tuning.Hud.MatchShorterSide;
    hud->AddComponent<Engine::RectTransform>();
    GameObject* stick = world.CreateGameObject("Joystick", &hud->GetTransform());
    auto* joystick = stick->AddComponent<Engine::Joystick>();
    joystick->radius = tuning.Joystick.Radius;
    joystick->restPosition = tuning.Joystick.RestPosition;
    // The stick places its idle base when enabled: enable it again now that its rest is set.
    joystick->SetEnabled(false);
    joystick->SetEnabled(true);
    // The HUD on this canvas, and the cafe's panels on their own above it.
    UI::CafeScreens::Build(world, *hud, scene.Root.GetTransform(), scene.Assets.Load<UI::CafeScreensConfig>("CafeScreens"),
                           scene.Assets.Load<SO::LevelUpRewardsConfig>("LevelUpRewardsConfig"),
                           {tuning.Hud.ReferenceResolution, tuning.Hud.MatchWidthOrHeight, tuning.Hud.MatchShorterSide});

    // The purchases report to analytics.
    world.CreateGameObject("AnalyticsManager")->AddComponent<Analytics::AnalyticsManager>();

    GameObject* initial = world.CreateGameObject("PlayerInitialPoint");
    initial->GetTransform().SetPosition(layout.PlayerStart);
    GameObject* fromSea = world.CreateGameObject("PlayerFromSeaPoint");
    fromSea->GetTransform().SetPosition(layout.PlayerFromSea);

    // The cafe's service objects, where the installer's component bindings find them.
    Engine::Transform& root = scene.Root.GetTransform();
    GameObject* registry = world.CreateGameObject("CafeService", &root);
    registry->AddComponent<Area::CafeService>();
    world.CreateGameObject("CurrencyDispenseService", &root)
        ->AddComponent<Player::Caffe::CurrencyDispenseService>()
        ->SetData(tuning.DispenseAnimation.asset);
    world.CreateGameObject("JoystickService", &root)->AddComponent<Services::JoystickService>(joystick);
    world.CreateGameObject("CameraService", &root)
        ->AddComponent<Services::Caffe::CameraService>(mainFollow, rampFollow, camera);
    world.CreateGameObject("PlayerService", &root)
        ->AddComponent<Services::Caffe::PlayerService>(&initial->GetTransform(), &fromSea->GetTransform());
    // The guided tasks' service comes last (the end of Build), once the ramp it points to stands.
    BuildVisitorPoints(world, layout, root);
    if (auto* scope = scene.Root.GetComponent<Scopes::GameplayScope>())
        scope->SetData(&scene.Assets.Load<SO::CafeConfig>("CafeConfig"));

    // The areas with their markers and working parts, then the fixed pieces.
    // A tuning without the panel's layout (never the shipped one) still gets a view: an empty panel.
    static const Engine::UiLayout noLayout;
    const Engine::UiLayout& panelLook = tuning.MarkerPanel ? tuning.MarkerPanel->Layout : noLayout;
    auto markerPanel = [&panelLook, zoneSize = tuning.MarkerZoneSize](Markers::Marker& marker) {
        Markers::MarkerPanel built = Markers::BuildMarkerPanel(marker, panelLook, zoneSize);
        marker.GetGameObject().AddComponent<MarkerViewToggle>(built.view, built.panel);
        return built.view;
    };
    CafeAreasBuilder::Build(world, layout, kinds, tuning, *registry, markerPanel);
    CafeBuild build{scene, tuning};
    for (const CafeLayout::Fixture& f : layout.Fixtures)
        if (const FixtureKind* kind = kinds.fixtures.Find(f.Kind)) kind->build(build, f);
    // The guided tasks, with the ramp they send the player down.
    Tasks::TasksPrefabs::BuildTasksService(scene);
}

void AddCafeScene(GameContent& game) {
    RegisterCafeKinds(game.Registries().Get<CafeKinds>());
    // The player is built with the cafe's tuning and its own prefab asset, read (and checked) when
    // the cafe is built.
    Config::AssetDatabase* assets = &game.Assets();
    Engine::Prefab player;
    player.name = CafeScene::PlayerTemplateName;
    player.build = [assets](GameObject& root) {
        const CafeSceneTuning& tuning = assets->Load<CafeSceneTuning>("CafeScene");
        CafePlayerTuning own;
        own.speed = tuning.PlayerSpeed;
        own.rotationSpeed = tuning.PlayerRotationSpeed;
        own.capacity = tuning.PlayerCapacity;
        own.stackGap = tuning.CarriedStackGap;
        own.receiveAnimation = tuning.ReceiveAnimation.asset;
        CafePrefabs::PlayerPrefab(own, *tuning.Player, tuning.CarriedItem.asset).build(root);
    };
    game.Registries().Get<SO::TemplateLibrary>().Register(CafeScene::PlayerTemplateName, std::move(player));
    game.Registries().Get<SO::TemplateLibrary>().Register("Visitor", Visitors::VisitorPrefab::Lazy(*assets, "VisitorTemplate"));
    game.Registries().Get<SO::TemplateLibrary>().Register("CookAssistant", Assistants::AssistantPrefab::Lazy(*assets, "assistants/Cook"));
    game.Registries().Get<SO::TemplateLibrary>().Register("WaiterAssistant", Assistants::AssistantPrefab::Lazy(*assets, "assistants/Waiter"));
    game.AddCafeContent(&CafeScene::Build);
}

}  // namespace Content::Scripts::Cafe::Scene
