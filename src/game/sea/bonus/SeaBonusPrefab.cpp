/*
 * Builds the template of a bonus spot: a trigger sphere on the root, and a Mesh child that holds
 * one look for each kind the spot can roll. The looks are all made up front, and SeaBonus later
 * switches them on or off by its roll. It moves only the Mesh child while idle, so the trigger
 * stays still.
 */
#include "game/sea/bonus/SeaBonusPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/sea/bonus/SeaBonus.h"
#include "game/sea/level/SeaLayers.h"

namespace Content::Scripts::Sea::Bonus {

namespace {

using Engine::GameObject;
using Engine::MeshBuilder;
using Engine::Vector3;
namespace Models = Engine::Models;

GameObject* LookOf(GameObject& mesh, ESeaBonus type, const BonusLook& look) {
    // Part sizes are multiples of s, so a look keeps its proportions when Size changes.
    const float s = look.Size;
    GameObject* go = mesh.GetWorld().CreateGameObject("Bonus", &mesh.GetTransform());
    switch (type) {
    case ESeaBonus::Oxygen:
        go->SetName("OxygenBonus");
        Models::AddPart(*go, "Bubble", MeshBuilder::Sphere(s), look.OxygenColor, Vector3{0.0f});
        Models::AddPart(*go, "Bubble", MeshBuilder::Sphere(s * 0.45f), look.OxygenColor, {s * 0.9f, s * 0.7f, 0.0f});
        Models::AddPart(*go, "Bubble", MeshBuilder::Sphere(s * 0.3f), look.OxygenColor, {-s * 0.8f, s * 0.9f, 0.1f});
        break;
    case ESeaBonus::Health:
        go->SetName("HealthBonus");
        // Two bars with width and height swapped cross at the centre and form a plus sign.
        Models::AddPart(*go, "Bar", MeshBuilder::RoundedBox({s * 1.8f, s * 0.6f, s * 0.5f}, s * 0.1f), look.HealthColor,
                        Vector3{0.0f});
        Models::AddPart(*go, "Bar", MeshBuilder::RoundedBox({s * 0.6f, s * 1.8f, s * 0.5f}, s * 0.1f), look.HealthColor,
                        Vector3{0.0f});
        break;
    case ESeaBonus::MoveSpeed:
        go->SetName("MoveSpeedBonus");
        // The shaft sits below the centre and the cone above it, which makes an arrow pointing up.
        Models::AddPart(*go, "Shaft", MeshBuilder::Cylinder(s * 0.25f, s * 1.2f), look.MoveSpeedColor, {0.0f, -s * 0.4f, 0.0f});
        Models::AddPart(*go, "Head", MeshBuilder::Cone(s * 0.6f, s * 0.9f), look.MoveSpeedColor, {0.0f, s * 0.55f, 0.0f});
        break;
    case ESeaBonus::AttackSpeed:
        go->SetName("AttackSpeedBonus");
        // Three bars turned by 0, 60 and 120 degrees cross at their middles and give a star with
        // six points.
        for (int i = 0; i < 3; ++i)
            Models::AddPart(*go, "Ray", MeshBuilder::Box({s * 1.9f, s * 0.4f, s * 0.4f}), look.AttackSpeedColor, Vector3{0.0f},
                            {0.0f, 0.0f, 60.0f * static_cast<float>(i)});
        break;
    case ESeaBonus::None:
        go->SetName("NoBonus");
        break;
    }
    return go;
}

}  // namespace

Engine::Prefab SeaBonusPrefab::Make(const BonusSpot& spot, const BonusLook& look) {
    Engine::Prefab p;
    p.name = "SeaBonus";
    // Spot and look are captured by copy, because the template may be built after Make's arguments
    // are gone.
    p.build = [spot, look](GameObject& root) {
        auto* trigger = root.AddComponent<Engine::SphereCollider>();
        trigger->SetRadius(look.TriggerRadius);
        trigger->SetIsTrigger(true);
        trigger->SetTriggerMask(Engine::LayerMask::Of(SeaLayers::Player));
        GameObject* mesh = root.GetWorld().CreateGameObject("Mesh", &root.GetTransform());
        std::vector<SeaBonus::BonusSettings> bonuses;
        // A None entry stays in the list without a look, so its weight still counts in the roll.
        for (const BonusChance& chance : spot.Bonuses)
            bonuses.push_back({chance.Type, chance.Weight, chance.Type == ESeaBonus::None ? nullptr : LookOf(*mesh, chance.Type, look)});
        root.AddComponent<SeaBonus>(std::move(bonuses), mesh);
    };
    return p;
}

}  // namespace Content::Scripts::Sea::Bonus
