#include "app/DemoScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace App {

using namespace Engine;

namespace {

// The demo fish leaps out of the water and back in a loop.
class Leap : public Component {
public:
    Vector3 origin{0.0f};
    void Start() override { origin = GetTransform().LocalPosition(); }
    void Update() override {
        float t = static_cast<float>(Time::TimeSinceStart());
        float phase = std::fmod(t, 2.4f) / 2.4f;
        float height = std::sin(phase * Math::Pi) * 1.4f - 0.5f;
        GetTransform().SetLocalPosition(origin + Vector3{0.0f, height, (phase - 0.5f) * 2.0f});
        GetTransform().SetLocalEulerAngles({(phase - 0.5f) * 110.0f, 0.0f, 0.0f});
    }
};

// The waiter turns to look around the terrace.
class LookAround : public Component {
public:
    void Update() override {
        float t = static_cast<float>(Time::TimeSinceStart());
        GetTransform().SetLocalEulerAngles({0.0f, 180.0f + std::sin(t * 0.8f) * 35.0f, 0.0f});
    }
};

void Build(World& world, Scene&) {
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
    camera->backgroundColor = look.fogColor;
    cam->GetTransform().SetPosition({0.0f, 13.0f, -10.5f});
    cam->GetTransform().LookAt(Vector3{0.0f, 0.0f, 2.5f});

    GameObject* sand = world.CreateGameObject("Sand");
    sand->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 30.0f}, 30, 0.12f, 3),
                                     Models::SharedColor({0.96f, 0.86f, 0.62f, 1.0f}));
    sand->GetTransform().SetPosition({0.0f, 0.0f, -7.0f});

    GameObject* seabed = world.CreateGameObject("Seabed");
    seabed->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 60.0f}, 20, 0.4f, 5),
                                       Models::SharedColor({0.76f, 0.7f, 0.5f, 1.0f}));
    seabed->GetTransform().SetPosition({0.0f, -1.6f, 38.0f});

    GameObject* water = world.CreateGameObject("Water");
    auto water_material = std::make_shared<Material>(Color{0.15f, 0.6f, 0.8f, 0.72f}, true);
    water_material->glossiness = 0.8f;
    water->AddComponent<MeshRenderer>(MeshBuilder::WavyPlane({60.0f, 60.0f}, 24, 0.08f, 9), water_material);
    water->GetTransform().SetPosition({0.0f, -0.15f, 38.0f});

    GameObject* pier = world.CreateGameObject("Pier");
    Models::Pier(*pier, 9.0f, 2.0f);
    pier->GetTransform().SetPosition({2.5f, 0.3f, 6.0f});

    const Color tops[] = {{0.95f, 0.9f, 0.8f, 1.0f}, {0.85f, 0.95f, 0.9f, 1.0f}};
    const Vector3 tablePlaces[] = {{-3.2f, 0.0f, 1.5f}, {-3.2f, 0.0f, -2.2f}};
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

    const Vector3 rocks[] = {{6.5f, 0.0f, 5.0f}, {-6.0f, 0.0f, 6.0f}, {-4.5f, 0.0f, 7.5f}, {7.5f, 0.0f, 2.0f}};
    for (uint32_t i = 0; i < 4; ++i) {
        GameObject* rock = world.CreateGameObject("Rock");
        Models::Rock(*rock, 1.2f + 0.3f * i, i + 1);
        rock->GetTransform().SetPosition(rocks[i]);
    }
    const Vector3 weeds[] = {{-6.8f, -0.5f, 8.5f}, {5.8f, -0.5f, 9.5f}, {-2.5f, -1.0f, 14.0f}};
    for (uint32_t i = 0; i < 3; ++i) {
        GameObject* weed = world.CreateGameObject("Weed");
        Models::Weed(*weed, 1.6f, {0.2f, 0.65f, 0.35f, 1.0f}, i + 4);
        weed->GetTransform().SetPosition(weeds[i]);
    }
}

}  // namespace

void DemoScene::Register(World& world) { world.RegisterScene("Demo", Build); }

void DemoScene::DrawHud(Canvas2D& canvas, const Vector2& screen) {
    float u = std::min(screen.x, screen.y) / 540.0f;  // layout unit: the portrait width
    Font* font = Font::DefaultBold().get();
    // Coin counter, top left.
    Rect pill{16 * u, screen.y - 64 * u, 170 * u, 46 * u};
    canvas.DrawRoundedRect(pill, 23 * u, {0.0f, 0.0f, 0.0f, 0.35f});
    canvas.DrawCircle({pill.x + 23 * u, pill.y + 23 * u}, 17 * u, {1.0f, 0.8f, 0.2f, 1.0f});
    canvas.DrawText(font, "1,250", {pill.x + 48 * u, pill.y, 110 * u, pill.height}, 26 * u, {1, 1, 1, 1}, TextAlign::Left);
    // Level bar, top centre, with a coloured label.
    Rect bar{screen.x * 0.5f - 90 * u, screen.y - 58 * u, 180 * u, 24 * u};
    canvas.DrawRoundedRect(bar, 12 * u, {0.0f, 0.0f, 0.0f, 0.4f});
    ImageFill fill;
    fill.method = ImageFill::Method::Horizontal;
    fill.amount = 0.62f;
    canvas.DrawImage({bar.x + 3 * u, bar.y + 3 * u, bar.width - 6 * u, bar.height - 6 * u}, nullptr, {0.35f, 0.85f, 0.4f, 1.0f}, fill);
    canvas.DrawText(font, "Level <color=#FFE04A>3</color>", {bar.x, bar.y - 30 * u, bar.width, 26 * u}, 20 * u, {1, 1, 1, 1},
                    TextAlign::Center);
    // Joystick, bottom centre.
    Vector2 stick{screen.x * 0.5f, 150 * u};
    canvas.DrawCircle(stick, 80 * u, {1.0f, 1.0f, 1.0f, 0.18f});
    canvas.DrawRing(stick, 80 * u, {1.0f, 1.0f, 1.0f, 0.5f});
    canvas.DrawCircle(stick + Vector2{18 * u, 12 * u}, 36 * u, {1.0f, 1.0f, 1.0f, 0.85f});
}

}  // namespace App
