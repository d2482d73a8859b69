/*
 * Turns a fish kind's data into a prefab whose build function assembles the whole object on an
 * empty root. The root carries the body, the collider and the behaviour components, while the
 * visible model and the bar are separate children, so the model can turn without the bar.
 * Components are added in dependency order: settings, loot, bar and flash first, then the state
 * machine with its states, and last the Fish component, which receives pointers to them all.
 * Temper decides the model's extras, the bar's colour and alert gauge, and which state machine is
 * used.
 */
#include "game/sea/fish/kinds/FishPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/sea/drops/FishDrop.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/fish/FishLayers.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"
#include "game/sea/fish/states/FishActionChase.h"
#include "game/sea/fish/states/FishActionEscape.h"
#include "game/sea/fish/states/FishActionIdle.h"
#include "game/sea/fish/states/FishActionIdleAlert.h"
#include "game/sea/fish/states/FishActionMoveAttack.h"
#include "game/sea/fish/states/FishActionPrepare.h"
#include "game/sea/fish/states/FishStateMachine.h"

namespace Content::Scripts::Sea::Fish {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using SO::ESeaResourceType;

constexpr float BarWidth = 0.9f;    // world units
constexpr float BarHeight = 0.12f;  // world units

// A child object that is itself a coloured box (no extra part object under it): a fish carries
// its bar everywhere, so the bar keeps to few objects.
Engine::Transform* BoxObject(GameObject& parent, const char* name, const Vector3& size, const Color& color, const Vector3& at) {
    // Created under the parent, so the position set next is relative to it and the box follows the
    // parent's movement.
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(at);
    go->AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(size), Engine::Models::SharedColor(color));
    return &go->GetTransform();
}

GameObject& Child(GameObject& parent, const char* name, const Vector3& at) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(at);
    return *go;
}

// The loot entry of one kind: a small token in the loot's colour.
Color LootColor(ESeaResourceType type) {
    switch (type) {
        case ESeaResourceType::RawFish: return {1.0f, 0.55f, 0.2f, 1.0f};
        case ESeaResourceType::Pearl: return {0.97f, 0.95f, 1.0f, 1.0f};
        case ESeaResourceType::Oxygen: return {0.45f, 0.85f, 1.0f, 1.0f};
        case ESeaResourceType::Experience: return {0.5f, 1.0f, 0.35f, 1.0f};
    }
    // Reached only by a value outside the four cases; such an entry is drawn white.
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Builds the bar's objects under the root and returns their transforms for FishBar::SetData. For a
// peaceful fish the two alert transforms are not assigned and keep the defaults of FishBar::Parts.
FishBar::Parts BuildBar(GameObject& root, float length, bool aggressive) {
    // The height grows with the fish so that the bar clears its back: at length 0.8 it sits at
    // 0.45 * 0.8 + 0.35 = 0.71 above the root.
    GameObject& bar = Child(root, "Bar", {0.0f, 0.45f * length + 0.35f, 0.0f});
    FishBar::Parts parts;
    // The panel is the dark back; the fill in front of it shrinks with the health.
    parts.fillPanel = BoxObject(bar, "HpPanel", {BarWidth + 0.06f, BarHeight + 0.06f, 0.02f}, {0.1f, 0.1f, 0.15f, 1.0f},
                                Vector3{0.0f});
    // A child of the panel, so it moves with it. The panel is 0.06 larger both ways, which leaves
    // a dark rim of 0.03 on each side when the fill is at full size.
    parts.hpFill = BoxObject(parts.fillPanel->GetGameObject(), "HpFill", {BarWidth, BarHeight, 0.03f},
                             aggressive ? Color{1.0f, 0.25f, 0.2f, 1.0f} : Color{0.3f, 1.0f, 0.4f, 1.0f}, {0.0f, 0.0f, -0.02f});
    if (aggressive) {
        // The gauge is 60% of the bar's width, 0.54 units for the fill, and sits 0.2 above the
        // health panel. Only hunters get one.
        parts.alertPanel = BoxObject(bar, "AlertPanel", {BarWidth * 0.6f + 0.04f, 0.09f, 0.02f}, {0.15f, 0.1f, 0.05f, 1.0f},
                                     {0.0f, 0.2f, 0.0f});
        parts.alertFill = BoxObject(parts.alertPanel->GetGameObject(), "AlertFill", {BarWidth * 0.6f, 0.06f, 0.03f},
                                    {1.0f, 0.85f, 0.1f, 1.0f}, {0.0f, 0.0f, -0.02f});
    }
    GameObject& loot = Child(bar, "Loot", {0.0f, -0.2f, 0.0f});
    parts.resourcesPanel = &loot.GetTransform();
    const ESeaResourceType types[] = {ESeaResourceType::RawFish, ESeaResourceType::Pearl, ESeaResourceType::Oxygen,
                                      ESeaResourceType::Experience};
    // The bound has to match the length of the types array. The entries are 0.2 apart and centred
    // on the bar, at x = -0.3, -0.1, 0.1 and 0.3.
    for (int i = 0; i < 4; ++i) {
        GameObject& entry = Child(loot, "Entry", {-0.3f + 0.2f * static_cast<float>(i), 0.0f, 0.0f});
        entry.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Sphere(0.07f, 8, 6),
                                                 Engine::Models::SharedColor(LootColor(types[i])));
        // The type is stored beside its transform, so an entry can be found by loot type and not
        // by position.
        parts.barResourcesArray.emplace_back(types[i], &entry.GetTransform());
    }
    return parts;
}

}  // namespace

Engine::Prefab FishPrefab::Make(const FishKind& source) {
    Engine::Prefab prefab;
    prefab.name = "Fish" + source.Name;
    // The kind is captured by copy, so the prefab stays usable after the source kind is gone, and
    // each build reads the same data.
    prefab.build = [kind = source](GameObject& root) {
        root.SetName(kind.Name);
        root.SetLayer(FishLayers::Fish);
        auto* body = root.AddComponent<Engine::Rigidbody>();
        // Physics may move the root but not turn it; turning is left to the model child, which
        // keeps the bar above the fish upright.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        // The radius follows the length: a fish of 0.8 gets a sphere of 0.176.
        root.AddComponent<Engine::SphereCollider>()->SetRadius(0.22f * kind.Length);

        GameObject& model = Child(root, "Model", Vector3{0.0f});
        Engine::Models::Fish(model, {kind.Color.x, kind.Color.y, kind.Color.z, 1.0f}, kind.Length);
        if (kind.Aggressive) {
            // Hunters wear a dark back stripe and a jaw, readable at a glance among the school.
            const float s = kind.Length;
            // Each size and offset is multiplied by the length, so the stripe and jaw keep their
            // proportions on a fish of any size; at length 0.8 the stripe measures 0.04 by 0.096
            // by 0.48.
            Engine::Models::AddPart(model, "Stripe", Engine::MeshBuilder::Box({0.05f * s, 0.12f * s, 0.6f * s}),
                                    {0.15f, 0.12f, 0.2f, 1.0f}, {0.0f, 0.2f * s, 0.0f});
            Engine::Models::AddPart(model, "Jaw", Engine::MeshBuilder::Cone(0.5f, 1.0f, 4), {0.95f, 0.95f, 0.9f, 1.0f},
                                    {0.0f, -0.08f * s, 0.38f * s}, {90.0f, 0.0f, 0.0f}, {0.14f * s, 0.16f * s, 0.1f * s});
        }

        auto* settings = root.AddComponent<FishSettings>(kind.Tuning);
        auto* drop = root.AddComponent<Drops::FishDrop>(kind.Loot);
        auto* bar = root.AddComponent<FishBar>();
        bar->SetData(BuildBar(root, kind.Length, kind.Aggressive));
        // The flash and the fade reach the model only, not the bar over it.
        auto* flash = root.AddComponent<Effects::MeshFlash>(model.GetComponentsInChildren<Engine::MeshRenderer>(true),
                                                           Effects::MeshFlash::Settings{});

        FishStateMachine* machine = nullptr;
        // The temper picks the machine and its set of states together. The start action names a
        // state registered just above it, so a new start state has to be added to the same branch.
        if (kind.Aggressive) {
            machine = root.AddComponent<AggressiveFishStateMachine>();
            machine->AddState(EFishState::IdleAlert, root.AddComponent<FishActionIdleAlert>());
            machine->AddState(EFishState::Chase, root.AddComponent<FishActionChase>());
            machine->AddState(EFishState::Prepare, root.AddComponent<FishActionPrepare>());
            machine->AddState(EFishState::MoveAttack, root.AddComponent<FishActionMoveAttack>());
            machine->SetStartAction(EFishState::IdleAlert);
        } else {
            machine = root.AddComponent<PeacefulFishStateMachine>();
            machine->AddState(EFishState::Idle, root.AddComponent<FishActionIdle>());
            machine->AddState(EFishState::Escape, root.AddComponent<FishActionEscape>());
            machine->SetStartAction(EFishState::Idle);
        }

        // Collected only now because each pointer refers to a component or child made above. A new
        // part has to be created before this point.
        Fish::Parts parts;
        parts.settings = settings;
        parts.drop = drop;
        parts.bar = bar;
        parts.flash = flash;
        parts.stateMachine = machine;
        parts.body = body;
        // The model's transform is handed over as the part to rotate, not the root's.
        parts.meshRotator = &model.GetTransform();
        parts.obstacleMask = Engine::LayerMask::Of(FishLayers::Obstacles);
        parts.playerMask = Engine::LayerMask::Of(FishLayers::Diver);
        // Fish is added last and given its parts at once, when the components it works with are
        // already on the root.
        root.AddComponent<Fish>()->SetData(parts);
    };
    return prefab;
}

}  // namespace Content::Scripts::Sea::Fish
