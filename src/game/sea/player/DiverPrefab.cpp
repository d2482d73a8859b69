/*
 * Assembles the diver in code: a physics root, a Model of simple meshes beneath it, the aim
 * constraints, and at the end the components that drive them. One overload keeps copies of its
 * tuning and does the building; the other loads that tuning when it builds and hands over to the
 * first. Order matters, since later steps take pointers to objects made earlier: bones come before
 * constraints, meshes before the flash, and the DiverBody before the player aggregate.
 */
#include "game/sea/player/DiverPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DiverPose.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/config/AssetDatabase.h"
#include "game/sea/effects/AnimationEventsListener.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSeaTemplate.h"
#include "game/sea/player/PlayerSettings.h"
#include "game/sea/weapon/WeaponPrefab.h"

namespace Content::Scripts::Sea::Player {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshBuilder;
using Engine::Vector3;
namespace Models = Engine::Models;
using SO::Sea::BonusHealthSO;

namespace {

// The position is local to the parent, so offsets add up down the chain: Head, 0.52 over a Torso
// at 0.15, sits 0.67 above the root.
GameObject* Child(GameObject& parent, const char* name, const Vector3& localPosition) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

const Color Skin{0.98f, 0.8f, 0.65f, 1.0f};
const Color Glass{0.3f, 0.8f, 0.95f, 1.0f};

}  // namespace

Engine::Prefab DiverPrefab(Config::AssetDatabase& assets) {
    Engine::Prefab p;
    p.name = "PlayerSea";
    // Captured by reference, so the database must outlive this prefab. Loading waits until a diver
    // is built; the inner prefab is then made and run on the same root.
    p.build = [&assets](GameObject& root) {
        DiverPrefab(assets.Load<SO::Sea::DiverTemplateSO>("PlayerSea"), assets.Load<SO::Weapons::WeaponSO>("WeaponSO"),
                    assets.Load<SO::Weapons::WeaponTemplateSO>("WeaponTemplate"))
            .build(root);
    };
    return p;
}

Engine::Prefab DiverPrefab(const SO::Sea::DiverTemplateSO& tuning, const SO::Weapons::WeaponSO& weapon,
                           const SO::Weapons::WeaponTemplateSO& gun) {
    Engine::Prefab p;
    p.name = "PlayerSea";
    // The tuning is copied into the callback, so the prefab stays usable after the caller's
    // objects are gone.
    p.build = [tuning, weapon, gun](GameObject& root) {
        auto* body = root.AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        root.AddComponent<Engine::SphereCollider>()->SetRadius(tuning.BodyRadius);

        // Centred on the root, so the body turns about its middle when it leans.
        GameObject* model = Child(root, "Model", Vector3{0.0f});
        GameObject* torso = Child(*model, "Torso", {0.0f, 0.15f, 0.0f});
        Models::AddPart(*torso, "Chest", MeshBuilder::RoundedBox({0.42f, 0.6f, 0.26f}, 0.08f), tuning.SuitColor,
                        {0.0f, 0.05f, 0.0f});
        Models::AddPart(*torso, "Tank", MeshBuilder::Capsule(0.11f, 0.55f), tuning.TankColor, {0.0f, 0.08f, -0.22f});
        GameObject* head = Child(*torso, "Head", {0.0f, 0.52f, 0.0f});
        Models::AddPart(*head, "Face", MeshBuilder::Sphere(0.15f), Skin, Vector3{0.0f});
        Models::AddPart(*head, "Hood", MeshBuilder::Sphere(0.16f), tuning.SuitColor, {0.0f, 0.03f, -0.04f});
        Models::AddPart(*head, "Mask", MeshBuilder::RoundedBox({0.24f, 0.11f, 0.06f}, 0.03f), Glass,
                        {0.0f, 0.02f, 0.14f});
        // Hips and legs hang on Model, not Torso, so they lean with the body but don't twist when
        // the aim turns the torso.
        Models::AddPart(*model, "Hips", MeshBuilder::RoundedBox({0.36f, 0.2f, 0.22f}, 0.06f), tuning.SuitColor,
                        {0.0f, -0.22f, 0.0f});
        // Legs swing from the hip and fins bend at the ankle: the kick while swimming.
        for (float side : {-1.0f, 1.0f}) {
            GameObject* leg = Child(*model, side < 0 ? "LegL" : "LegR", {0.1f * side, -0.3f, 0.0f});
            Models::AddPart(*leg, "Leg", MeshBuilder::Capsule(0.08f, 0.62f), tuning.SuitColor, {0.0f, -0.3f, 0.0f});
            // Pivoting at the ankle, 0.3 + 0.6 = 0.9 below the root, lets the fin bend without
            // moving the leg.
            GameObject* ankle = Child(*leg, "Ankle", {0.0f, -0.6f, 0.0f});
            Models::AddPart(*ankle, "Fin", MeshBuilder::Box({0.16f, 0.04f, 0.34f}), tuning.TankColor,
                            {0.0f, -0.02f, -0.06f}, {20.0f, 0.0f, 0.0f});
        }
        model->AddComponent<Engine::DiverPose>();
        // The free arm rests at the side.
        GameObject* armL = Child(*torso, "ArmL", {-0.27f, 0.28f, 0.0f});
        Models::AddPart(*armL, "Arm", MeshBuilder::Capsule(0.065f, 0.55f), tuning.SuitColor, {-0.04f, -0.24f, 0.04f},
                        {-10.0f, 0.0f, -12.0f});
        // The gun arm: shoulder, elbow and hand along the bones, bent forward holding the gun.
        GameObject* shoulder = Child(*torso, "ShoulderR", {0.27f, 0.28f, 0.0f});
        // Turning the shoulder swings the elbow, hand and gun with it; the elbow's -40 then comes
        // on top of -60, leaving the forearm about 100 degrees from hanging straight down.
        shoulder->GetTransform().SetLocalEulerAngles({-60.0f, 0.0f, 10.0f});
        Models::AddPart(*shoulder, "UpperArm", MeshBuilder::Capsule(0.065f, 0.3f), tuning.SuitColor,
                        {0.0f, -0.13f, 0.0f});
        GameObject* elbow = Child(*shoulder, "ElbowR", {0.0f, -0.27f, 0.0f});
        elbow->GetTransform().SetLocalEulerAngles({-40.0f, 0.0f, 0.0f});
        Models::AddPart(*elbow, "Forearm", MeshBuilder::Capsule(0.06f, 0.28f), tuning.SuitColor, {0.0f, -0.12f, 0.0f});
        GameObject* hand = Child(*elbow, "HandR", {0.0f, -0.25f, 0.0f});
        Models::AddPart(*hand, "Glove", MeshBuilder::Sphere(0.06f), Skin, Vector3{0.0f});
        // The harpoon gun lies along the forearm's line, its muzzle ahead of the hand.
        const Content::Scripts::Sea::Weapons::PlayerWeapon playerWeapon =
            Content::Scripts::Sea::Weapons::WeaponPrefab::BuildGun(*hand, weapon, gun);

        // Under the root rather than Model, so a leaning body doesn't drag its own aim along. At 5
        // units it is far beyond the arm's 0.27 + 0.25 = 0.52 reach, so the arm points at it
        // rather than touching it.
        GameObject* aimTarget = Child(root, "AimTarget", {0.0f, 0.0f, 5.0f});
        GameObject* bonusEffect = Child(root, "BonusEffect", {0.0f, -0.9f, 0.0f});
        for (int i = 0; i < 4; ++i)
            Models::AddPart(*bonusEffect, "Bubble", MeshBuilder::Sphere(0.05f + 0.02f * static_cast<float>(i)),
                            {0.8f, 0.95f, 1.0f, 1.0f}, {0.08f * static_cast<float>(i % 2 ? 1 : -1), -0.15f * i, 0.0f});

        // The torso turns toward the aim first, then the arm reaches from where the torso put it.
        auto* torsoAim = root.AddComponent<Engine::MultiAimConstraint>();
        torsoAim->SetConstrained(torso);
        torsoAim->AddSource(aimTarget, 1.0f);
        // Caps the torso's turn at 45 degrees; an aim further round is left to the arm.
        torsoAim->maxAngle = 45.0f;
        auto* armReach = root.AddComponent<Engine::TwoBoneIKConstraint>();
        // Given from root to tip: the solver bends the middle joint to bring the last one toward
        // the target.
        armReach->SetBones(shoulder, elbow, hand);
        armReach->SetTarget(aimTarget);

        auto* settings = root.AddComponent<PlayerSettings>(tuning.Settings);
        auto* animator = root.AddComponent<Engine::Animator>(tuning.Animator.Controller);
        auto* events = root.AddComponent<Content::Scripts::Sea::Effects::AnimationEventsListener>();
        std::vector<Engine::MeshRenderer*> renderers;
        // Collected once the gun is in the hand, so meshes under it flash too; true takes in
        // inactive ones. The bonus bubbles hang outside Model and stay out.
        for (Engine::MeshRenderer* r : model->GetComponentsInChildren<Engine::MeshRenderer>(true)) renderers.push_back(r);
        auto* flash = root.AddComponent<Content::Scripts::Sea::Effects::MeshFlash>(renderers, tuning.Flash);

        PlayerMovement::Parts moveParts;
        moveParts.rigidbody = body;
        // Movement leans Model and drives the root's rigid body, so the tilt leaves the collider
        // and the aim target alone.
        moveParts.rotateTransform = &model->GetTransform();
        moveParts.moveBonusEffect = bonusEffect;
        moveParts.bonusMoveSpeedSO = tuning.BonusMoveSpeed;
        DiverBody::Parts parts{settings, flash, PlayerMovement(moveParts), PlayerRig(aimTarget, armReach, torsoAim),
                               PlayerAnimator(animator, events)};
        root.AddComponent<DiverBody>(std::move(parts));
        // The exit's rope drops to the diver's shoulders from above the picture.
        Content::Scripts::Sea::Weapons::WeaponPrefab::BuildFinalHarpoon(root, {0.0f, 0.9f, 0.0f}, gun);
        // Added last, when the root already has its DiverBody and rope; without bonus health in
        // the tuning a default one is used.
        AddPlayerSea(root, playerWeapon, tuning.BonusHealth ? *tuning.BonusHealth : BonusHealthSO{});
    };
    return p;
}

}  // namespace Content::Scripts::Sea::Player
