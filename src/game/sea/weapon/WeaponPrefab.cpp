/*
 * Builds the gun, the exit rope and the pooled harpoon and puff out of primitives, with sizes and
 * colours from the look data. BuildGun and BuildFinalHarpoon create their objects at once under
 * the diver, while Harpoon and MuzzleEffect return prefabs whose build function fills in a root it
 * is given. Build puts those two prefabs into the templates of the scene's pool service, so that
 * service must already be on the scene root. AddWeaponContent hands Build to the game's sea
 * content.
 */
#include "game/sea/weapon/WeaponPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/weapon/Bullet.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"
#include "game/sea/weapon/Weapon.h"
#include "game/sea/weapon/WeaponTemplateSO.h"

#include <string>

namespace Content::Scripts::Sea::Weapons {

using Engine::GameObject;
using Engine::MeshBuilder;
using Engine::Vector3;
namespace Models = Engine::Models;

namespace {

// Creates the object in the parent's own world and sets only its local position; a caller that
// needs a turn sets it afterwards, as BuildGun does.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& localPosition) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

// One level's gun: stock at the grip, barrel forward along +Y, the loaded spear on top.
GameObject* GunModelAt(GameObject& gun, int level, const SO::Weapons::GunModel& m, const Engine::Color& spear) {
    // All parts hang under this one object, so Weapon::UpdateVisualModel can show or hide a whole
    // gun with a single SetActive.
    GameObject* model = Child(gun, "GunLevel" + std::to_string(level), Vector3{0.0f});
    Models::AddPart(*model, "Stock", MeshBuilder::RoundedBox({0.07f, m.StockLength, 0.1f}, 0.02f), m.BodyColor,
                    {0.0f, -m.StockLength * 0.3f, -0.03f});
    Models::AddPart(*model, "Grip", MeshBuilder::Box({0.05f, 0.05f, 0.12f}), m.AccentColor, {0.0f, 0.0f, -0.08f});
    Models::AddPart(*model, "Barrel", MeshBuilder::Cylinder(m.BarrelRadius, m.BarrelLength), m.BodyColor,
                    {0.0f, m.BarrelLength * 0.5f, 0.0f});
    // Spreads the rings evenly between 0.3 and 0.8 of the barrel, touching neither end: one ring
    // sits at 0.55, two at about 0.47 and 0.63. The divisor is Bands + 1, so it stays above zero.
    for (int b = 0; b < m.Bands; ++b)
        Models::AddPart(*model, "Band", MeshBuilder::Cylinder(m.BarrelRadius * 1.35f, 0.025f), m.AccentColor,
                        {0.0f, m.BarrelLength * (0.3f + 0.5f * static_cast<float>(b + 1) / static_cast<float>(m.Bands + 1)), 0.0f});
    // The spear outreaches the barrel by 15%: a 0.5 barrel carries a 0.575 spear. Its axis is
    // raised 0.015 above the barrel's surface, more than its own 0.011 radius, so the two don't
    // cut into each other.
    const float spearLength = m.BarrelLength * 1.15f;
    Models::AddPart(*model, "Spear", MeshBuilder::Cylinder(0.011f, spearLength), spear,
                    {0.0f, spearLength * 0.5f, m.BarrelRadius + 0.015f});
    // The offset of 0.04 is half the tip's height, which sets its base on the spear's end.
    Models::AddPart(*model, "Tip", MeshBuilder::Cone(0.024f, 0.08f), spear,
                    {0.0f, spearLength + 0.04f, m.BarrelRadius + 0.015f});
    return model;
}

}  // namespace

// Returns a hold on the turning part and its Weapon component; Init must still be called on it to
// bring in the services and the saved stats.
PlayerWeapon WeaponPrefab::BuildGun(GameObject& hand, const SO::Weapons::WeaponSO& weapon,
                                    const SO::Weapons::WeaponTemplateSO& look) {
    // The part that turns toward the target; at rest it lies along the forearm.
    GameObject* gun = Child(hand, "Gun", {0.0f, -0.04f, 0.0f});
    // The half turn about X flips Z as well as Y, so the spear on the gun's +Z side lies toward
    // the hand's -Z.
    gun->GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    Weapon::Parts parts;
    parts.weaponScriptable = weapon;
    float longest = 0.0f;
    for (size_t i = 0; i < look.Guns.size(); ++i) {
        // The position in this list is the evolution index that UpdateVisualModel selects by, so
        // the order of Guns must be kept. Every model is built here; Init later leaves one
        // showing.
        parts.weaponVisuals.push_back(GunModelAt(*gun, static_cast<int>(i), look.Guns[i], look.HarpoonColor));
        longest = std::max(longest, look.Guns[i].BarrelLength);
    }
    // One muzzle serves all the models, so it is placed for the longest barrel. At 0.8 the spear
    // ends at 0.92 and its tip at 1.0, and the muzzle at 1.02 lies just beyond.
    parts.shootPoint = &Child(*gun, "ShootPoint", {0.0f, longest * 1.15f + 0.1f, 0.03f})->GetTransform();

    // The fire-rate bonus: a warm stream of sparks along the barrel while it runs.
    GameObject* glow = Child(*gun, "FireRateBonusEffect", {0.0f, longest * 0.5f, 0.0f});
    Engine::ParticleSystemSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.04f, 0.09f};
    s.startColorA = look.BonusColor;
    // The second colour keeps the red and lowers green and blue, shifting toward orange: (1, 0.8,
    // 0.25) becomes (1, 0.56, 0.125).
    s.startColorB = {look.BonusColor.r, look.BonusColor.g * 0.7f, look.BonusColor.b * 0.5f, look.BonusColor.a};
    s.rateOverTime = 30.0f;
    s.coneAngle = 180.0f;
    s.shapeRadius = longest * 0.5f;
    s.fadeOut = true;
    // Sparks already in flight stay behind when the gun swings instead of turning with it.
    s.simulationSpace = Engine::ParticleSimulationSpace::World;
    glow->AddComponent<Engine::ParticleSystem>(s);
    parts.fireRateBonusEffect = glow;
    parts.bonusAttackSpeedSO = look.BonusAttackSpeed;

    auto* gunPart = gun->AddComponent<Weapon>();
    gunPart->SetData(parts);
    return PlayerWeapon(&gun->GetTransform(), gunPart);
}

void WeaponPrefab::BuildFinalHarpoon(GameObject& diverRoot, const Vector3& from,
                                     const SO::Weapons::WeaponTemplateSO& look) {
    GameObject* rope = Child(diverRoot, "FinalHarpoonRope", from);
    // Raised by half its length so that the line starts at the rope object's origin and runs up
    // from there.
    Models::AddPart(*rope, "Line", MeshBuilder::Cylinder(0.018f, look.RopeLength), look.RopeColor,
                    {0.0f, look.RopeLength * 0.5f, 0.0f});
    Models::AddPart(*rope, "Hook", MeshBuilder::Cone(0.05f, 0.14f), look.HarpoonColor, {0.0f, -0.05f, 0.0f},
                    {180.0f, 0.0f, 0.0f});
    // Added before PlayerFinalHarpoon, whose SetData takes it. WeaponTemplateSO::Read has checked
    // that this controller has the shoot trigger.
    auto* animator = rope->AddComponent<Engine::Animator>(look.RopeAnimator.Controller);
    diverRoot.AddComponent<PlayerFinalHarpoon>()->SetData(&rope->GetTransform(), animator);
}

Engine::Prefab WeaponPrefab::Harpoon(const SO::Weapons::WeaponTemplateSO& look) {
    Engine::Prefab prefab;
    prefab.name = "Harpoon";
    // Captures the look by value, so the prefab can still build harpoons after the caller's
    // reference is gone.
    prefab.build = [look](GameObject& root) {
        GameObject* mesh = Child(root, "Mesh", Vector3{0.0f});
        // Along +Z: the shaft behind the point, the tip at the front.
        Models::AddPart(*mesh, "Shaft", MeshBuilder::Cylinder(look.HarpoonRadius, look.HarpoonLength), look.HarpoonColor,
                        {0.0f, 0.0f, -look.HarpoonLength * 0.5f}, {90.0f, 0.0f, 0.0f});
        // The quarter turn about X lays the cone's +Y along +Z. The root sits where shaft and tip
        // meet: at a length of 0.6 the shaft runs from -0.6 to 0 and the tip from 0 to 0.108.
        Models::AddPart(*mesh, "Tip", MeshBuilder::Cone(look.HarpoonRadius * 2.4f, look.HarpoonLength * 0.18f),
                        look.HarpoonColor, {0.0f, 0.0f, look.HarpoonLength * 0.09f}, {90.0f, 0.0f, 0.0f});
        // Centred at 0.92 of the length and 0.15 long, it ends just inside the shaft's back:
        // -0.597 for a length of 0.6.
        Models::AddPart(*mesh, "Fletch", MeshBuilder::Box({look.HarpoonRadius * 5.0f, 0.008f, look.HarpoonLength * 0.15f}),
                        look.RopeColor, {0.0f, 0.0f, -look.HarpoonLength * 0.92f});
        root.AddComponent<Bullet>()->SetData(&mesh->GetTransform());
    };
    return prefab;
}

Engine::Prefab WeaponPrefab::MuzzleEffect(const SO::Weapons::WeaponTemplateSO& look) {
    Engine::Prefab prefab;
    prefab.name = "ParticleFireShoot";
    prefab.build = [look](GameObject& root) {
        Engine::ParticleSystemSettings s;
        s.duration = 0.35f;
        s.looping = false;
        // Building a pooled puff must not set it off; Weapon::ShootingUpdate activates it once it
        // stands at the muzzle.
        s.playOnAwake = false;
        s.startLifetime = {0.25f, 0.5f};
        s.startSpeed = {0.6f, 1.8f};
        s.startSize = {0.05f, 0.12f};
        s.startColorA = look.MuzzleColor;
        s.startColorB = {1.0f, 1.0f, 1.0f, look.MuzzleColor.a};
        // No steady stream: the bubbles all come from the single burst at time 0, and a
        // MuzzleBubbles of 0 gives an empty puff.
        s.rateOverTime = 0.0f;
        s.bursts.push_back({0.0f, look.MuzzleBubbles});
        s.coneAngle = 35.0f;
        s.endSizeScale = 1.8f;
        s.fadeOut = true;
        s.simulationSpace = Engine::ParticleSimulationSpace::World;
        auto* system = root.AddComponent<Engine::ParticleSystem>(s);
        root.AddComponent<Pools::ParticleEffect>()->SetSystems({system});
    };
    return prefab;
}

void WeaponPrefab::Build(Scopes::SceneContext& scene) {
    auto* pools = scene.Root.GetComponent<Services::Sea::SeaPoolService>();
    if (!pools) {
        Engine::Log::Error("The sea has no pools: the harpoon gun fires nothing visible");
        return;
    }
    const auto& look = scene.Assets.Load<SO::Weapons::WeaponTemplateSO>("WeaponTemplate");
    // Edited in place through the reference; templates other than these two are left as they are.
    Services::Sea::SeaPoolService::Templates& templates = pools->EditTemplates();
    templates.bullet = Harpoon(look);
    templates.particleFireShoot = MuzzleEffect(look);
}

void AddWeaponContent(GameContent& game) { game.AddSeaContent(&WeaponPrefab::Build); }

}  // namespace Content::Scripts::Sea::Weapons
