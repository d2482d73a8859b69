#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/player/PlayerSea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/HapticService.h"
#include "game/frame/input/JoystickService.h"
#include "game/sea/fish/DiverPrey.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSeaBar.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"

namespace Content::Scripts::Sea::Player {

namespace {

// Moves one coordinate of the diver's position over time, leaving the other two to whoever else moves it.
void TweenAxis(Engine::GameObject& diver, int axis, float by, float duration) {
    Engine::Transform& t = diver.GetTransform();
    const float end = t.Position()[axis] + by;
    Engine::Ref<Engine::GameObject> target(&diver);
    Engine::Tweens::To(
        [target, axis] { return target ? target->GetTransform().Position()[axis] : 0.0f; },
        [target, axis](float v) {
            if (!target) return;
            Engine::Vector3 p = target->GetTransform().Position();
            p[axis] = v;
            target->GetTransform().SetPosition(p);
        },
        end, duration)
        .SetLink(&diver);
}

}  // namespace

void PlayerSea::SetData(const Parts& parts) {
    playerSeaStateMachine = Engine::Ref<PlayerSeaStateMachine>(parts.stateMachine);
    playerBar = Engine::Ref<PlayerSeaBar>(parts.bar);
    playerFind = parts.find ? parts.find : &ownFind;
    body = Engine::Ref<DiverBody>(parts.body);
    playerWeapon = parts.weapon;
    playerFinalHarpoon = Engine::Ref<Weapons::PlayerFinalHarpoon>(parts.finalHarpoon);
    playerHealth = Health::PlayerHealth(parts.bonusHealthSO);
}

void PlayerSea::Init(const Services& services) {
    if (initialised) return;
    initialised = true;
    // 1. The services the diver keeps.
    joystickService = services.joystick;
    hapticService = services.haptics;
    seaLevelService = services.seaLevelService;
    oxygenService = services.oxygen;
    transitionService = services.transition;
    // 2. Swimming freely from the start.
    if (PlayerSeaStateMachine* machine = playerSeaStateMachine.Get()) machine->Init(this);
    else Engine::Log::Error("PlayerSea on {}: no state machine; the diver does nothing", GetGameObject().Name());
    // 3. The floating bar, hidden until the first hit.
    if (PlayerSeaBar* bar = playerBar.Get()) bar->Init();
    // 4. Full health from the saved upgrade.
    auto* diverBody = body.Get();
    playerHealth.Init(GetTransform(), playerBar.Get(), diverBody ? diverBody->Flash() : nullptr, services.upgrades,
                      services.storage, hapticService);
    // 5. The gun's stats from the saved upgrades.
    playerWeapon.Init(services.seaPoolService, services.upgrades, services.storage, services.haptics, services.audio);
    // 6., 7. and 9. The movement, the camera's follow point and the rig are the body's, set up by the
    // sea's player service as it spawns the diver.
    // 8. The search copies the gun's range, so it comes after the gun.
    if (playerFind == &ownFind) ownFind.Init(GetTransform(), services.seaFishService, playerWeapon, seaLevelService);
    // 10. Death, and the fishes' rams landing on the diver's health.
    deadSubscription = playerHealth.OnDead.Add([this] { Dead(); });
    auto* prey = GetGameObject().GetComponent<Fish::DiverPrey>();
    if (!prey) prey = GetGameObject().AddComponent<Fish::DiverPrey>();
    prey->SetDiver(this);
    ramSubscription = prey->OnRammed.Add([this](float damage) { playerHealth.TakeDamage(damage); });
}

void PlayerSea::Update() {
    if (PlayerSeaBar* bar = playerBar.Get()) bar->UpdateBar();
    if (auto* b = body.Get()) b->Movement().BonusUpdate();
    playerWeapon.BonusUpdate();
}

void PlayerSea::EnableBossFightState(bool value) {
    if (PlayerSeaStateMachine* machine = playerSeaStateMachine.Get())
        machine->StartAction(value ? EPlayerState::BossFight : EPlayerState::Move);
    isPlayerDontDetection = value;
}

void PlayerSea::TakeBonus(ESeaBonus eSeaBonus) {
    switch (eSeaBonus) {
    case ESeaBonus::None:
        return;
    case ESeaBonus::MoveSpeed:
        if (hapticService) hapticService->PlayHaptic();
        if (auto* b = body.Get()) b->Movement().BonusMovement();
        return;
    case ESeaBonus::AttackSpeed:
        if (hapticService) hapticService->PlayHaptic();
        playerWeapon.BonusAttackSpeed();
        return;
    case ESeaBonus::Oxygen:
        if (hapticService) hapticService->PlayHaptic();
        if (oxygenService) oxygenService->BonusOxygen();
        return;
    case ESeaBonus::Health:
        if (hapticService) hapticService->PlayHaptic();
        playerHealth.BonusHeal();
        return;
    }
    Engine::Log::Error("PlayerSea.TakeBonus on {}: argument out of range, parameter \"eSeaBonus\" is {}; nothing taken",
                       GetGameObject().Name(), static_cast<int>(eSeaBonus));
}

void PlayerSea::Dead() {
    if (isDead) return;
    isDead = true;
    // The end of the dive takes it from here.
    Engine::Log::Info("The diver died: the dive is over");
    if (transitionService) transitionService->DeadPlayer();
}

void PlayerSea::PlayFinalHarpoon() {
    // 1. No state runs any more.
    if (PlayerSeaStateMachine* machine = playerSeaStateMachine.Get()) machine->SetEnabled(false);
    // 2. The diver stops and straightens up.
    if (auto* b = body.Get()) {
        b->Movement().ResetVelocity();
        b->Movement().ResetRotation();
    }
    // 3. The stick goes.
    if (joystickService) joystickService->EnableJoystick(false);
    // 4. The arms let go of the aim.
    if (auto* b = body.Get()) b->Rig().EnableRig(false);
    // 5. Fish leave the diver alone from now on.
    isPlayerDontDetection = true;
    // 6. The rope pulls the diver towards the camera, then up out of the water, in real time.
    Invoke(HarpoonAnimationDelay, [this] {
        if (auto* b = body.Get()) b->Animator().PlayerFinalHarpon();
    }, true);
    Invoke(HarpoonPullDelay, [this] {
        if (auto* rope = playerFinalHarpoon.Get()) rope->Play();
        TweenAxis(GetGameObject(), 2, 3.0f, HarpoonPullDuration);
    }, true);
    Invoke(HarpoonRiseDelay, [this] { TweenAxis(GetGameObject(), 1, 10.0f, HarpoonRiseDuration); }, true);
}

}  // namespace Content::Scripts::Sea::Player
