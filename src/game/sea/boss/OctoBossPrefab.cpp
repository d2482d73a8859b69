/*
 * Builds the octopus, its two projectiles and its blood splash out of engine parts. Build hangs an
 * object tree under the level: what must move with the body sits under the model, while the camera
 * and aim points and the fight's components belong to the root. Projectile and Blood return
 * prefabs whose build function fills a root it is given later. BuildScene loads the shared look
 * and puts those prefabs into the pools' templates; AddOctoBossContent registers BuildScene with
 * the game.
 */
#include "game/sea/boss/OctoBossPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/OctopusModel.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/sea/boss/BossDrop.h"
#include "game/sea/boss/BossSettings.h"
#include "game/sea/boss/EnemyBullet.h"
#include "game/sea/boss/OctoBoss.h"
#include "game/sea/boss/OctoBossTemplateSO.h"
#include "game/sea/boss/Tentacle.h"
#include "game/sea/boss/states/OctoBossActionAttack.h"
#include "game/sea/boss/states/OctoBossActionIdle.h"
#include "game/sea/boss/states/OctoBossStateMachine.h"
#include "game/sea/effects/AnimationEventsListener.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/fish/FishLayers.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/pools/ParticleEffect.h"
#include "game/sea/pools/SeaPoolService.h"

#include <string>

namespace Content::Scripts::Sea::Boss {

namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr int ArmCount = 8;
constexpr int WavePatterns = 4;

// The position is local to the parent, so a point made under the body is measured from the body
// and moves with it.
GameObject* Child(GameObject& parent, const char* name, const Vector3& at) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(at);
    return go;
}

}  // namespace

OctoBoss* OctoBossPrefab::Build(GameObject& levelRoot, const OctoBossLayout& layout, const OctoBossTemplateSO& look,
                                GameObject* gate, Cafe::Items::InputTrigger* trigger) {
    GameObject& root = *Child(levelRoot, "OctoBoss", layout.Position);
    // The model's own unit: its parts are laid out for a 3-unit octopus.
    const float u = layout.Size / 3.0f;

    // What leans towards the diver: the model, posed from its animator.
    GameObject& model = *Child(root, "Model", Vector3{0.0f});
    Engine::Models::Octopus(model, layout.Color, layout.Size);
    auto* animator = model.AddComponent<Engine::Animator>(look.BodyAnimator.Controller);
    auto* events = model.AddComponent<Effects::AnimationEventsListener>();
    // On the body, so they rise, rear and lunge with it: the bulk the diver bumps into, the spot
    // the harpoons seek on its face, the mouth below it and the launch point in front.
    Engine::Transform* bodyGroup = model.GetTransform().Find("Body");
    GameObject& body = bodyGroup ? bodyGroup->GetGameObject() : model;
    // With a body group the offsets below count from its origin. Without one they count from the
    // model's origin at the feet, so the centre is raised by 1.5 u: for a Size of 6, u is 2 and
    // the centre lies 3 units up.
    const Vector3 centre = bodyGroup ? Vector3{0.0f} : Vector3{0.0f, 1.5f * u, 0.0f};
    // The centre is already in scaled units, so u multiplies the offset alone. At Size 6 the hull
    // sits 0.3 above the centre and 0.2 behind it, with a radius of 1.7.
    GameObject& hull = *Child(body, "Hull", centre + Vector3{0.0f, 0.15f, -0.1f} * u);
    hull.SetLayer(SeaLayers::Boss);
    hull.AddComponent<Engine::SphereCollider>()->SetRadius(0.85f * u);
    GameObject* hitPoint = Child(body, "HitPoint", centre + Vector3{0.0f, 0.05f, 0.45f} * u);
    GameObject* spawnPoint = Child(body, "SpawnPoint", centre + Vector3{0.0f, -0.75f, 0.8f} * u);
    // Seen from the mouth this is 1.35 u higher and 0.6 u further forward, so a shot first rises
    // out of the boss: at Size 3 by 1.35 units up and 0.6 forward.
    GameObject* shootPoint = Child(body, "ShootPoint", centre + Vector3{0.0f, 0.6f, 1.4f} * u);
    // At its feet: the camera, halfway between it and the diver above, keeps both in view below
    // the boss bar, also on a screen turned sideways.
    GameObject* followPoint = Child(root, "FollowPoint", Vector3{0.0f});
    // It hangs on the root and not on the model, or the leaning model would carry its own target
    // along. The height grows with the boss, the 6 units forward do not; this is only where it
    // starts, as OctoBoss moves it after the diver.
    GameObject* targetAim = Child(root, "TargetAim", {0.0f, 1.5f * u, 6.0f});

    // The hit flash lights the model only (not the room's gate and trigger beside it).
    auto* flash = root.AddComponent<Effects::MeshFlash>(model.GetComponentsInChildren<Engine::MeshRenderer>(true), look.Flash);

    // Each arm waves in its own pattern, so neighbours never move in step.
    std::vector<Tentacle*> tentacles;
    for (int i = 0; i < ArmCount; ++i) {
        Engine::Transform* arm = model.GetTransform().Find("Arm" + std::to_string(i));
        // A missing arm is skipped and the boss gets a shorter list. The pattern below is worked
        // out from i and not from the list's length, so the other arms keep theirs.
        if (!arm) {
            Engine::Log::Warning("The octopus model has no arm {}; it waves with {}", i, tentacles.size());
            continue;
        }
        GameObject& armObject = arm->GetGameObject();
        auto* armAnimator = armObject.AddComponent<Engine::Animator>(look.TentacleAnimator.Controller);
        // For arms 0 to 7 this gives the patterns 0, 3, 2, 1, 0, 3, 2, 1. Arm 7 next to arm 0
        // differs too (1 and 0). A step that shares a factor with WavePatterns would leave
        // patterns out: a step of 2 gives only 0 and 2.
        tentacles.push_back(armObject.AddComponent<Tentacle>(armAnimator, (i * 3) % WavePatterns));
    }

    // The body leans towards where the diver is, at most so far, once the boss is awake.
    auto* aim = root.AddComponent<Engine::MultiAimConstraint>();
    // The whole model is turned, so the hull, the hit point and the mouth lean with it.
    // OctoBoss::Init sets the weight to 0 and the wake-up brings it to 1.
    aim->SetConstrained(&model);
    aim->AddSource(targetAim, 1.0f);
    aim->maxAngle = look.AimMaxAngle;

    auto* settings = root.AddComponent<BossSettings>(layout.Settings);
    auto* drop = root.AddComponent<BossDrop>(layout.Loot);

    auto* machine = root.AddComponent<OctoBossStateMachine>();
    machine->AddState(EBossState::Idle, root.AddComponent<OctoBossActionIdle>());
    machine->AddState(EBossState::Attack, root.AddComponent<OctoBossActionAttack>());
    machine->SetStartAction(EBossState::Idle);

    auto* boss = root.AddComponent<OctoBoss>();
    Boss::Parts parts;
    parts.bossGate = gate;
    parts.activateTrigger = trigger;
    parts.followPoint = &followPoint->GetTransform();
    parts.meshFlash = flash;
    parts.bossSettings = settings;
    parts.bossDrop = drop;
    parts.health = {&hitPoint->GetTransform(), layout.HitPointRadius, layout.HitPointSpeed};
    parts.attack = {&spawnPoint->GetTransform(), &shootPoint->GetTransform()};
    boss->SetData(parts);
    boss->GetOctoAnimator().SetData(animator, events);
    boss->SetOctoData({machine, aim, &targetAim->GetTransform(), std::move(tentacles)});
    // Wired but not started: the caller still has to call Init, which needs the services that
    // Build doesn't have.
    return boss;
}

Engine::Prefab OctoBossPrefab::Projectile(const OctoBossTemplateSO& look, bool homing) {
    Engine::Prefab prefab;
    prefab.name = homing ? "OctoBossChaseBullet" : "OctoBossBullet";
    // The chosen look is copied into the function, since it runs after Projectile has returned and
    // must not lean on the caller's reference.
    prefab.build = [projectile = homing ? look.ChaseProjectile : look.Projectile, homing](GameObject& root) {
        root.SetLayer(SeaLayers::BossProjectile);
        auto* body = root.AddComponent<Engine::Rigidbody>();
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto* touch = root.AddComponent<Engine::SphereCollider>();
        touch->SetRadius(projectile.Radius);
        // A trigger reports its touches without pushing what it meets; EnemyBullet answers them in
        // OnTriggerEnter.
        touch->SetIsTrigger(true);
        // It stops on the diver, the rocks and gates, and fish; never on the boss it leaves.
        touch->SetTriggerMask(Engine::LayerMask::Of(SeaLayers::Player) | Engine::LayerMask::Of(SeaLayers::Obstacles) |
                              Engine::LayerMask::Of(Fish::FishLayers::Fish));
        // An ink ball with a bright core; the homing kind wears a ring.
        auto shell = std::make_shared<Engine::Material>(projectile.Color);
        shell->emission = projectile.Color * 0.6f;
        // Alpha is set apart, so the 0.6 dims the colour alone.
        shell->emission.a = 1.0f;
        root.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Sphere(projectile.Radius, 12, 8), shell);
        auto core = std::make_shared<Engine::Material>(projectile.Glow);
        core->unlit = true;
        GameObject* glow = root.GetWorld().CreateGameObject("Core", &root.GetTransform());
        glow->AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Sphere(projectile.Radius * 0.55f, 8, 6), core);
        // Centred, the core would lie wholly inside the shell. Moved forward by half a radius it
        // reaches 0.55 + 0.5 = 1.05 radii and just breaks the surface: for a radius of 0.3 that is
        // 0.315. Change the size and the offset together.
        glow->GetTransform().SetLocalPosition({0.0f, 0.0f, projectile.Radius * 0.5f});
        // It reaches past the shell, or it would not show: at a radius of 0.3 it goes out to
        // 0.405. It has no collider here, so the touch radius is the same for both kinds.
        if (homing)
            Engine::Models::AddPart(root, "Ring", Engine::MeshBuilder::Cylinder(projectile.Radius * 1.35f, 0.05f, 16),
                                    projectile.Glow, Vector3{0.0f}, {90.0f, 0.0f, 0.0f});

        Engine::ParticleSystemSettings trail;
        trail.looping = true;
        // The trail waits to be started; the bullet receives the system below through SetData.
        trail.playOnAwake = false;
        trail.duration = 1.0f;
        trail.startLifetime = {0.35f, 0.6f};
        trail.startSpeed = {0.0f, 0.2f};
        trail.startSize = {projectile.Radius * 0.5f, projectile.Radius * 0.9f};
        trail.startColorA = projectile.TrailColor;
        trail.startColorB = projectile.Glow;
        // With lifetimes of 0.35 to 0.6 s, 24 a second keeps roughly 8 to 14 puffs alive behind a
        // shot.
        trail.rateOverTime = 24.0f;
        trail.coneAngle = 180.0f;
        trail.endSizeScale = 0.2f;
        trail.fadeOut = true;
        // In world space the puffs stay where they were shed. In the shot's own space they would
        // fly along with it and draw no trail.
        trail.simulationSpace = Engine::ParticleSimulationSpace::World;
        auto* particles = root.AddComponent<Engine::ParticleSystem>(trail);

        EnemyBullet* bullet = homing ? root.AddComponent<OctoChaseBullet>() : root.AddComponent<EnemyBullet>();
        bullet->SetData({body, particles});
    };
    return prefab;
}

Engine::Prefab OctoBossPrefab::Blood(const OctoBossTemplateSO& look) {
    Engine::Prefab prefab;
    prefab.name = "ParticleBossBlood";
    prefab.build = [color = look.BloodColor](GameObject& root) {
        Engine::ParticleSystemSettings s;
        // A quick small splash: it lands out in the water, on the harpoon's way in.
        s.duration = 0.4f;
        s.looping = false;
        s.playOnAwake = false;
        s.startLifetime = {0.3f, 0.6f};
        s.startSpeed = {0.8f, 2.0f};
        s.startSize = {0.12f, 0.28f};
        s.startColorA = color;
        s.startColorB = color * 0.6f;
        // The second colour is a darker shade of the first, and its alpha is put back so that both
        // are equally opaque.
        s.startColorB.a = color.a;
        // Nothing flows steadily: the whole splash is the one burst of 16 at time 0, and its last
        // drop is gone after 0.6 s.
        s.rateOverTime = 0.0f;
        s.bursts.push_back({0.0f, 16});
        s.coneAngle = 180.0f;
        s.endSizeScale = 1.8f;
        s.fadeOut = true;
        s.simulationSpace = Engine::ParticleSimulationSpace::World;
        auto* system = root.AddComponent<Engine::ParticleSystem>(s);
        root.AddComponent<Pools::ParticleEffect>()->SetSystems({system});
    };
    return prefab;
}

void OctoBossPrefab::BuildScene(Scopes::SceneContext& scene) {
    auto* pools = scene.Root.GetComponent<Services::Sea::SeaPoolService>();
    // The pool service has to be on the scene's root before this runs. Without it the templates
    // stay unset and the scene goes on without them.
    if (!pools) {
        Engine::Log::Error("The sea has no pools: the boss throws nothing and does not bleed");
        return;
    }
    // The reference is needed only during this call, as the prefabs keep copies of the values they
    // use.
    const auto& look = scene.Assets.Load<OctoBossTemplateSO>(AssetName);
    Services::Sea::SeaPoolService::Templates& templates = pools->EditTemplates();
    templates.octoBossBullet = Projectile(look, false);
    templates.octoBossChaseBullet = Projectile(look, true);
    templates.particleBossBlood = Blood(look);
}

void AddOctoBossContent(GameContent& game) { game.AddSeaContent(&OctoBossPrefab::BuildScene); }

}  // namespace Content::Scripts::Sea::Boss
