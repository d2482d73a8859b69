/*
 * Builds the seaside demo world in code and brings it to life with a few small components.
 * Register stores a builder under the name "Demo"; when that scene is built, Build sets fog, light
 * and camera, places the props, adds the octopus from its data file and ends with BuildInterface.
 * The interface comes last because it looks the waiter up by name and ties him to the joystick
 * that Walk reads. DescribeState finds its objects by the names given in Build, so a renamed
 * object drops out of its line.
 */
#include "app/DemoScene.h"

#include "app/DemoOctopus.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UiParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/AssetDatabase.h"
#include "game/sea/boss/OctoBossTemplateSO.h"
#include "game/config/UiLayoutAsset.h"

#include <cmath>
#include <fmt/format.h>

namespace App {

using namespace Engine;

namespace {

// The demo fish leaps out of the water and back in a loop.
class Leap : public Component {
public:
    // The rest position is taken once in Start, so the fish has to be placed before then; moving
    // its transform later is overwritten by the next Update.
    Vector3 origin{0.0f};
    void Start() override { origin = GetTransform().LocalPosition(); }
    void Update() override {
        float t = static_cast<float>(Time::TimeSinceStart());
        // Runs from 0 up to 1 every 2.4 s. It comes from the total time, not from summed deltas,
        // so the leap does not drift with the frame rate.
        float phase = std::fmod(t, 2.4f) / 2.4f;
        // The height goes from -0.5 at both ends of the loop to 0.9 at phase 0.5. With the fish
        // placed at y 0 and the water at -0.15, the jump back to the start of the loop happens
        // under the surface.
        float height = std::sin(phase * Math::Pi) * 1.4f - 0.5f;
        GetTransform().SetLocalPosition(origin + Vector3{0.0f, height, (phase - 0.5f) * 2.0f});
        // The pitch follows the same phase, from -55 to 55 degrees and level at the top of the
        // arc, while z moves from -1 to 1 around the origin.
        GetTransform().SetLocalEulerAngles({(phase - 0.5f) * 110.0f, 0.0f, 0.0f});
    }
};

// The waiter turns to look around the terrace.
class LookAround : public Component {
public:
    void Update() override {
        float t = static_cast<float>(Time::TimeSinceStart());
        // Swings between 145 and 215 degrees, one full sweep in 2π / 0.8, about 7.9 s. It writes
        // rotation only, so it can share the waiter with Walk, which writes position only.
        GetTransform().SetLocalEulerAngles({0.0f, 180.0f + std::sin(t * 0.8f) * 35.0f, 0.0f});
    }
};

// The waiter walks where the joystick points, kept on the terrace.
class Walk : public Component {
public:
    // Borrowed, not owned; the waiter stands still while it is null.
    Joystick* stick = nullptr;
    float speed = 3.0f;
    void Update() override {
        if (!stick) return;
        Vector2 d = stick->Direction();
        if (d == Vector2{0.0f}) return;
        // The stick's up and down becomes world z, and height stays as it is. A full push for 0.1
        // s at speed 3 moves him 0.3 units, if the stick then reads length 1.
        Vector3 p = GetTransform().Position() + Vector3{d.x, 0.0f, d.y} * (speed * Time::DeltaTime());
        // Clamping each axis on its own lets him slide along an edge when pushed diagonally
        // against it.
        p.x = Math::Clamp(p.x, -6.0f, 6.0f);
        p.z = Math::Clamp(p.z, -6.0f, 5.0f);
        GetTransform().SetPosition(p);
    }
};

// Every few seconds a handful of coins bursts from the middle of the screen into the counter.
class CoinShower : public Component {
public:
    // Both pointers are borrowed, and no burst is sent until both are set.
    UiParticleEmitter* emitter = nullptr;
    RectTransform* target = nullptr;
    float every = 3.0f;
    // Shorter than `every`, so the first burst comes after half a second and the later ones 3 s
    // apart.
    float wait = 0.5f;
    void Update() override {
        if (!emitter || !target) return;
        wait -= Time::DeltaTime();
        if (wait > 0.0f) return;
        // Restarts the full wait instead of adding to what is left, so one long frame gives one
        // burst and not several to catch up.
        wait = every;
        // Screen size and counter rectangle are read anew for each burst, so the coins still start
        // and land correctly after a resize.
        Vector2 screen = GetWorld().GetSystem<UiSystem>().ScreenSize();
        UiRect r = target->TargetRect();
        emitter->SetSpawnPosition(screen * Vector2{0.5f, 0.55f});
        emitter->SetAttractor({r.Center(), r.Size()});
        emitter->Play();
    }
};

// Needs the waiter to exist already: without an object of that name the stick is still built but
// moves nobody.
void BuildInterface(World& world, const UiLayout& layout) {
    GameObject* root = world.CreateGameObject("Hud");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {540.0f, 960.0f};
    canvas->matchWidthOrHeight = 0.0f;
    root->AddComponent<RectTransform>();
    Transform& hud = root->GetTransform();

    // A coin counter top left and a level bar top centre (assets/ui/DemoHud.json).
    UiView view = UiBuilder::Build(layout, hud);

    // The stick the waiter walks with, and the coins that fly into the counter.
    GameObject* stick = world.CreateGameObject("Joystick", &hud);
    auto* joystick = stick->AddComponent<Joystick>();
    joystick->radius = 80.0f;
    joystick->restPosition = {0.5f, 0.16f};
    // The stick places its idle base when enabled: enable it again now that its rest is set.
    joystick->SetEnabled(false);
    joystick->SetEnabled(true);
    // Walk keeps a plain pointer to the joystick, so the joystick must live as long as the waiter
    // uses it.
    if (GameObject* waiter = world.Find("Waiter")) waiter->AddComponent<Walk>()->stick = joystick;

    UiParticleEmitterSettings coins;
    coins.burstCount = 8;
    coins.startSize = 22.0f;
    coins.color = {1.0f, 0.82f, 0.25f, 1.0f};
    auto* shower = stick->AddComponent<CoinShower>();
    shower->emitter = stick->AddComponent<UiParticleEmitter>(coins);
    // The name must match an element in the layout file. If the lookup gives null, CoinShower
    // stays idle.
    shower->target = view.Get<RectTransform>("Coins");
}

void Build(World& world, const std::filesystem::path& assets) {
    RenderSettings& look = world.GetSystem<RenderSettings>();
    look.fog = true;
    look.fogColor = {0.62f, 0.85f, 0.95f, 1.0f};
    look.fogStart = 25.0f;
    look.fogEnd = 70.0f;
    look.ambientColor = {0.5f, 0.52f, 0.6f, 1.0f};
    look.lightDirection = Math::Normalized(Vector3{-0.45f, -1.0f, 0.35f});

    GameObject* cam = world.CreateGameObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 52.0f;
    // Same colour as the fog, so geometry that has fully faded at distance 70 merges with the
    // background instead of showing an edge.
    camera->backgroundColor = look.fogColor;
    cam->GetTransform().SetPosition({0.0f, 13.0f, -10.5f});
    // The target lies 13 units below the camera and 13 in front of it (2.5 + 10.5), which makes
    // the view look down at 45 degrees.
    cam->GetTransform().LookAt(Vector3{0.0f, 0.0f, 2.5f});

    GameObject* sand = world.CreateGameObject("Sand");
    sand->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 30.0f}, 30, 0.12f, 3),
                                     Models::SharedColor({0.96f, 0.86f, 0.62f, 1.0f}));
    sand->GetTransform().SetPosition({0.0f, 0.0f, -7.0f});

    GameObject* seabed = world.CreateGameObject("Seabed");
    seabed->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 60.0f}, 20, 0.4f, 5),
                                       Models::SharedColor({0.76f, 0.7f, 0.5f, 1.0f}));
    // Shares x and z with the water but lies 1.45 lower, so it shows through the water's 0.72
    // alpha as the bottom.
    seabed->GetTransform().SetPosition({0.0f, -1.6f, 38.0f});

    GameObject* water = world.CreateGameObject("Water");
    auto water_material = std::make_shared<Material>(Color{0.15f, 0.6f, 0.8f, 0.72f}, true);
    water_material->glossiness = 0.8f;
    water->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 60.0f}, 24, 0.08f, 9), water_material);
    // Slightly below the sand's level of 0, so the sand stays dry where the two meet.
    water->GetTransform().SetPosition({0.0f, -0.15f, 38.0f});

    GameObject* pier = world.CreateGameObject("Pier");
    Models::Pier(*pier, 9.0f, 2.0f);
    pier->GetTransform().SetPosition({2.5f, 0.3f, 6.0f});

    const Color tops[] = {{0.95f, 0.9f, 0.8f, 1.0f}, {0.85f, 0.95f, 0.9f, 1.0f}};
    const Vector3 tablePlaces[] = {{-3.2f, 0.0f, 1.5f}, {-3.2f, 0.0f, -2.2f}};
    // Colours and places are paired by index; the bound of 2 has to change together with both
    // arrays.
    for (int i = 0; i < 2; ++i) {
        GameObject* table = world.CreateGameObject("Table");
        Models::Table(*table, tops[i]);
        table->GetTransform().SetPosition(tablePlaces[i]);
    }
    GameObject* counter = world.CreateGameObject("Kitchen");
    Models::KitchenCounter(*counter);
    counter->GetTransform().SetPosition({2.5f, 0.0f, -4.0f});
    counter->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});

    GameObject* waiter = world.CreateGameObject("Waiter");
    Models::PersonLook staff;
    staff.shirt = {0.2f, 0.55f, 0.85f, 1.0f};
    staff.apron = true;
    Models::Person(*waiter, staff);
    waiter->GetTransform().SetPosition({0.0f, 0.0f, -0.5f});
    waiter->AddComponent<LookAround>();

    // A child of the waiter, so the bubble keeps its place 2.2 above his origin while he walks.
    GameObject* icon = world.CreateGameObject("Order", &waiter->GetTransform());
    auto* bubble = icon->AddComponent<SpriteRenderer>();
    bubble->texture = Texture::Circle(64);
    bubble->color = {1.0f, 1.0f, 1.0f, 0.92f};
    bubble->size = {0.6f, 0.6f};
    icon->GetTransform().SetLocalPosition({0.0f, 2.2f, 0.0f});

    GameObject* fish = world.CreateGameObject("Fish");
    Models::Fish(*fish, {1.0f, 0.55f, 0.15f, 1.0f}, 0.9f);
    fish->GetTransform().SetPosition({-1.5f, 0.0f, 10.0f});
    fish->AddComponent<Leap>();

    // Spray where the fish leaps, drifting in the wind (world space, so it stays behind).
    GameObject* splash = world.CreateGameObject("Splash");
    ParticleSystemSettings spray;
    spray.simulationSpace = ParticleSimulationSpace::World;
    spray.startLifetime = {0.6f, 1.2f};
    spray.startSpeed = {1.5f, 3.0f};
    spray.startSize = {0.12f, 0.25f};
    spray.startColorA = {1.0f, 1.0f, 1.0f, 0.9f};
    spray.startColorB = {0.7f, 0.9f, 1.0f, 0.8f};
    spray.rateOverTime = 40.0f;
    spray.coneAngle = 35.0f;
    spray.shapeRadius = 0.6f;
    spray.gravityModifier = 0.6f;
    spray.fadeOut = true;
    splash->AddComponent<ParticleSystem>(spray);
    // Same x and z as the fish's origin, just above the water plane; move the two together or the
    // spray leaves the leap.
    splash->GetTransform().SetPosition({-1.5f, -0.1f, 10.0f});
    splash->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});

    const Vector3 rocks[] = {{6.5f, 0.0f, 5.0f}, {-6.0f, 0.0f, 6.0f}, {-4.5f, 0.0f, 7.5f}, {7.5f, 0.0f, 2.0f}};
    for (uint32_t i = 0; i < 4; ++i) {
        GameObject* rock = world.CreateGameObject("Rock");
        // Sizes grow with the index: 1.2, 1.5, 1.8 and 2.1. The last argument runs from 1 to 4,
        // and the weeds go on with 4 to 6.
        Models::Rock(*rock, 1.2f + 0.3f * i, i + 1);
        rock->GetTransform().SetPosition(rocks[i]);
    }
    const Vector3 weeds[] = {{-6.8f, -0.5f, 8.5f}, {5.8f, -0.5f, 9.5f}, {-2.5f, -1.0f, 14.0f}};
    for (uint32_t i = 0; i < 3; ++i) {
        GameObject* weed = world.CreateGameObject("Weed");
        Models::Weed(*weed, 1.6f, {0.2f, 0.65f, 0.35f, 1.0f}, i + 4);
        weed->GetTransform().SetPosition(weeds[i]);
    }
    // A broken data file stops the demo as the game's data files stop the game.
    Content::Scripts::Config::AssetDatabase data(assets);
    // The sea's boss in the shallows, turned to the camera, playing its fight on a loop.
    AddDemoOctopus(world, {-3.6f, 0.0f, 5.0f}, 180.0f, 3.0f,
                   data.Load<Content::Scripts::Sea::Boss::OctoBossTemplateSO>("OctoBoss"));
    // Must follow the creation of the waiter, which BuildInterface finds by name.
    BuildInterface(world, data.Load<Content::Scripts::Config::UiLayoutAsset>("ui/DemoHud").Layout);
}

}  // namespace

void DemoScene::Register(World& world, std::filesystem::path assets) {
    // The lambda owns its copy of the path, so the scene can be built long after the caller's
    // argument is gone.
    world.RegisterScene("Demo", [assets = std::move(assets)](World& w, Scene&) { Build(w, assets); });
}

// Each part is added only if its object is found, in a fixed order and with four decimals, so that
// lines from two runs can be compared as text.
std::string DemoScene::DescribeState(const World& world) {
    if (world.ActiveSceneName() != "Demo") return "no demo scene";
    std::string out;
    if (GameObject* waiter = world.Find("Waiter")) {
        Vector3 p = waiter->GetTransform().Position();
        out += fmt::format("waiter ({:.4f}, {:.4f}, {:.4f})", p.x, p.y, p.z);
    }
    if (GameObject* splash = world.Find("Splash"))
        if (auto* spray = splash->GetComponent<ParticleSystem>()) {
            Vector3 sum{0.0f};
            // The sum stands in for the whole cloud: runs with equal particle counts but different
            // motion will normally differ here. With no particles it stays at zero.
            for (const Particle& p : spray->Particles()) sum += p.position;
            out += fmt::format("; spray {} particles, sum ({:.4f}, {:.4f}, {:.4f})", spray->ParticleCount(), sum.x, sum.y,
                               sum.z);
        }
    if (auto* coins = world.FindObjectOfType<UiParticleEmitter>()) out += fmt::format("; coins arrived {}", coins->ArrivedCount());
    return out;
}

}  // namespace App
