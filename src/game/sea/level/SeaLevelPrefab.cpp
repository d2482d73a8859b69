/*
 * Turns a level layout into a prefab whose build function fills a root object with the level's
 * scenery, triggers, gate, boss and light rays. Nothing is created while the prefab is being made;
 * the layout is read when the build function runs. The helpers hang their objects under the root
 * or under a holder below it, and what the level must find again is gathered in one parts record.
 * The order matters: the boss takes the gate and the room trigger, so both are built first, and
 * SeaLevel receives the record last, once it is complete.
 */
#include "game/sea/level/SeaLevelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sway.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/sea/boss/OctoBoss.h"
#include "game/sea/boss/OctoBossPrefab.h"
#include "game/sea/level/ColorRay.h"
#include "game/sea/level/RaysController.h"
#include "game/sea/level/SeaKinds.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/level/SeaLevel.h"

#include <algorithm>

namespace Content::Scripts::Sea::Level {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// Bands of the depth gradient behind the level, and how far behind the diver's plane they hang.
constexpr int GradientBands = 40;
constexpr float GradientDistance = -7.0f;  // metres along z, away from the camera

// Makes a named child of root. The position is local, so the layout's coordinates follow wherever
// the root is placed.
GameObject* Point(GameObject& root, const char* name, const Vector3& at) {
    GameObject* go = root.GetWorld().CreateGameObject(name, &root.GetTransform());
    go->GetTransform().SetLocalPosition(at);
    return go;
}

// The collider is added first because InputTrigger takes it as an argument, together with a mask
// holding just the player's layer.
Cafe::Items::InputTrigger* Trigger(GameObject& root, const char* name, const SeaLevelLayout::Box& box) {
    GameObject* go = Point(root, name, box.Position);
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    collider->SetIsTrigger(true);
    collider->SetSize(box.Size);
    return go->AddComponent<Cafe::Items::InputTrigger>(collider, Engine::LayerMask::Of(SeaLayers::Player));
}

// The water grows darker with depth: wide bands from the surface colour down to the deep colour,
// from above the start point to below the finish.
void Gradient(GameObject& root, const SeaLevelLayout& layout) {
    GameObject* back = Point(root, "DepthGradient", Vector3{0.0f});
    // With a start at y 0 and a finish at y -74, the bands run from 12 down to -88: 100 units, so
    // each of the 40 bands is 2.5 high.
    const float top = layout.StartPoint.y + 12.0f, bottom = layout.FinishPoint.y - 14.0f;
    const float band = (top - bottom) / static_cast<float>(GradientBands);
    for (int i = 0; i < GradientBands; ++i) {
        // Dividing by the count less one gives the first band exactly the shallow colour and the
        // last exactly the deep one. It also means GradientBands must be at least 2.
        const float t = static_cast<float>(i) / static_cast<float>(GradientBands - 1);
        const Color c = layout.ShallowColor + (layout.DeepColor - layout.ShallowColor) * t;
        // Each band is 0.05 taller than its share so that neighbours overlap and no gap shows
        // between them. The half step puts the centre in the middle of the share: from a top of 12
        // with bands of 2.5, the first centre is at 10.75.
        Models::AddPart(*back, "Band", Engine::MeshBuilder::Box({160.0f, band + 0.05f, 0.2f}), {c.r, c.g, c.b, 1.0f},
                        {0.0f, top - band * (static_cast<float>(i) + 0.5f), GradientDistance});
    }
}

// The way back up: a line of light from the surface and a ring of buoys marking the exit.
void ExitMarker(GameObject& exit, const SeaLevelLayout::Box& box) {
    const Color glow{0.85f, 0.97f, 1.0f, 1.0f};
    // The rope is stretched to 3 units, and its centre sits half of that, 1.5, under the box's
    // lower edge, so its upper end meets the edge.
    Models::AddPart(exit, "Rope", Engine::MeshBuilder::Cylinder(0.05f, 1.0f, 6), {0.95f, 0.85f, 0.55f, 1.0f},
                    {0.0f, -box.Size.y * 0.5f - 1.5f, 0.0f}, Vector3{0.0f}, {1.0f, 3.0f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        // Spreads the five buoys evenly from one side of the box to the other: a width of 8 gives
        // x of -4, -2, 0, 2 and 4.
        const float x = (static_cast<float>(i) / 4.0f - 0.5f) * box.Size.x;
        GameObject* buoy = exit.GetWorld().CreateGameObject("Buoy", &exit.GetTransform());
        buoy->GetTransform().SetLocalPosition({x, -box.Size.y * 0.5f, 0.0f});
        Models::AddPart(*buoy, "Float", Engine::MeshBuilder::Sphere(0.28f, 8, 6), i % 2 ? glow : Color{1.0f, 0.55f, 0.3f, 1.0f},
                        Vector3{0.0f});
        // The last argument grows by 0.2 from buoy to buoy, so the row does not bob as one.
        buoy->AddComponent<Engine::Sway>()->SetMotion(Vector3{0.0f}, {0.0f, 0.12f, 0.0f}, 2.6f, 0.2f * static_cast<float>(i));
    }
}

// The boss room's gate: dark bars across its way in, solid while it stands.
GameObject* Gate(GameObject& root, const SeaLevelLayout::Box& box) {
    GameObject* gate = Point(root, "BossGate", box.Position);
    // The bars are spaced along the longer side of the box and each spans the shorter one; a
    // square box counts as across.
    const bool across = box.Size.x >= box.Size.y;
    const float length = across ? box.Size.x : box.Size.y;
    // The division is truncated and a short gate still gets two bars. A length of 5 gives 4 bars,
    // placed at -1.875, -0.625, 0.625 and 1.875 from the centre.
    const int bars = std::max(2, static_cast<int>(length / 1.1f));
    for (int i = 0; i < bars; ++i) {
        const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(bars) - 0.5f;
        const Vector3 at = across ? Vector3{s * box.Size.x, 0.0f, 0.0f} : Vector3{0.0f, s * box.Size.y, 0.0f};
        const Vector3 size = across ? Vector3{0.35f, box.Size.y, 0.35f} : Vector3{box.Size.x, 0.35f, 0.35f};
        Models::AddPart(*gate, "Bar", Engine::MeshBuilder::Box(size), {0.16f, 0.12f, 0.2f, 1.0f}, at);
    }
    gate->SetLayer(SeaLayers::Obstacles);
    // One collider covers the whole box, so the gaps between the bars block as well. Deactivating
    // the gate object, as SeaLevelService does to open the room, takes bars and collider away
    // together.
    gate->AddComponent<Engine::BoxCollider>()->SetSize(box.Size);
    return gate;
}

void Rays(GameObject& root, const SeaLevelLayout& layout) {
    // A layout without rays gets neither the holder nor a controller.
    if (layout.Rays.empty()) return;
    GameObject* holder = Point(root, "Rays", Vector3{0.0f});
    std::vector<ColorRay*> rays;
    for (const SeaLevelLayout::Ray& r : layout.Rays) {
        GameObject* go = Point(*holder, "Ray", r.Position);
        // The sprite's pivot is at its top edge, so this angle swings the ray about its upper end.
        go->GetTransform().SetEulerAngles({0.0f, 0.0f, r.Angle});
        auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
        sprite->faceCamera = false;
        sprite->size = r.Size;
        sprite->pivot = {0.5f, 1.0f};  // hangs from the surface
        sprite->color = r.StartColor;
        ColorRay::Settings settings;
        settings.startColor = r.StartColor;
        settings.endColor = r.EndColor;
        settings.animDuration = r.Duration;
        settings.startDealy = r.Delay;
        rays.push_back(go->AddComponent<ColorRay>(settings));
    }
    // Added after the loop because the controller takes over the finished list.
    holder->AddComponent<RaysController>(std::move(rays));
}

}  // namespace

Engine::Prefab SeaLevelPrefab::Make(std::string name, std::shared_ptr<const SeaLevelLayout> layout, const SeaKinds& kinds,
                                    std::shared_ptr<const Boss::OctoBossTemplateSO> bossLook) {
    Engine::Prefab prefab;
    prefab.name = std::move(name);
    // The function shares ownership of layout and bossLook, but holds kinds by reference, so kinds
    // must outlive the prefab and its copies. Both shared pointers are dereferenced when it runs
    // and must not be null.
    prefab.build = [layout, &kinds, bossLook](GameObject& root) {
        const SeaLevelLayout& l = *layout;
        Gradient(root, l);
        GameObject* pieces = Point(root, "Pieces", Vector3{0.0f});
        for (const SeaLevelLayout::Piece& p : l.Pieces) {
            const SeaPieceKind* build = kinds.pieces.Find(p.Kind);
            if (!build) continue;  // the layout's load refused unknown kinds
            GameObject* go = Point(*pieces, p.Kind.c_str(), p.Position);
            // Position and rotation are set on the piece's own object; the kind's builder then
            // adds its parts relative to it.
            go->GetTransform().SetEulerAngles(p.Rotation);
            (*build)(*go, p);
        }
        SeaLevel::Parts parts;
        parts.FogColor = l.FogColor;
        parts.StartPoint = Point(root, "StartPoint", l.StartPoint);
        parts.FinishPoint = Point(root, "FinishPoint", l.FinishPoint);
        for (const Vector3& cave : l.CavePoints) parts.CavePoints.push_back(Point(root, "CavePoint", cave));
        parts.SeaTransitionTrigger = Trigger(root, "SeaTransitionTrigger", l.Exit);
        // The marker hangs on the trigger's object, so its offsets are measured from the exit
        // box's position.
        ExitMarker(parts.SeaTransitionTrigger->GetGameObject(), l.Exit);
        GameObject* gate = Gate(root, l.Boss.Gate);
        Cafe::Items::InputTrigger* roomTrigger = Trigger(root, "BossActivateTrigger", l.Boss.Trigger);
        parts.Boss = Boss::OctoBossPrefab::Build(root, l.Boss.Octopus, *bossLook, gate, roomTrigger);
        Rays(root, l);
        root.AddComponent<SeaLevel>()->SetData(parts);
    };
    return prefab;
}

}  // namespace Content::Scripts::Sea::Level
