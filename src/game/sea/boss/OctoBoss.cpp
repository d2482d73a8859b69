/*
 * Takes the octopus from sleep through its fight to its death. SetOctoData has to come before
 * Init, which leaves the state machine off, the rig without weight and the arms slow. ActivateBoss
 * speeds up the arms at once and brings in the rig, the health bar and the machine after a delay;
 * Dead switches the machine off again. The flags isAwake and isDead let waking and dying each
 * happen once.
 */
#include "game/sea/boss/OctoBoss.h"

#include "engine/anim/RigConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/sea/boss/BossDrop.h"
#include "game/sea/boss/Tentacle.h"
#include "game/sea/boss/states/OctoBossStateMachine.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaUiService.h"

#include <algorithm>

namespace Content::Scripts::Sea::Boss {

void OctoBoss::SetOctoData(const OctoParts& parts) {
    octoBossStateMachine = Engine::Ref<OctoBossStateMachine>(parts.stateMachine);
    rig = Engine::Ref<Engine::RigConstraint>(parts.rig);
    targetAim = Engine::Ref<Engine::GameObject>(parts.targetAim ? &parts.targetAim->GetGameObject() : nullptr);
    tentacles.clear();
    for (Tentacle* t : parts.tentacles) tentacles.emplace_back(t);
}

Engine::Transform* OctoBoss::TargetAim() const { return targetAim ? &targetAim->GetTransform() : nullptr; }

void OctoBoss::Init(Services::Sea::PlayerService* playerService, Services::Sea::SeaPoolService* seaPoolService,
                    Services::Sea::SeaUiService* seaUiService, Services::Sea::SeaDropService* seaDropService) {
    // A repeated call must not subscribe to the clip's events again or put the arms back to their
    // sleeping speed in mid-fight.
    if (IsInitialised()) return;
    // 1.
    Boss::Init(playerService, seaPoolService, seaUiService, seaDropService);
    // 2. The fight's machine stands ready in its rest, off until the boss wakes.
    if (OctoBossStateMachine* machine = octoBossStateMachine.Get()) {
        machine->Init(this);
        machine->SetEnabled(false);
    }
    // 3. The body does not follow the diver yet.
    if (Engine::RigConstraint* r = rig.Get()) r->SetWeight(0.0f);
    // 4. to 6. Asleep, its arms waving slowly.
    octoAnimator.Init();
    InitTentacles();
    ChangeTentaclesSpeed(SleepingTentacleSpeed);
}

void OctoBoss::Update() {
    if (!IsInitialised()) return;
    GetBossHealth().MoveHitPoint();
    UpdateAimTarget();
}

void OctoBoss::UpdateAimTarget() {
    Engine::Transform* aim = TargetAim();
    Player::PlayerSea* diver = PlayerSea();
    if (!aim || !diver) return;
    // The share of the remaining gap closed this frame: at 60 frames a second 15 / 60 = 0.25. From
    // a frame of 1/15 s upwards the clamp holds it at 1, so a slow frame lands on the diver and
    // doesn't overshoot.
    const float t = std::clamp(AimFollowRate * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    aim->SetPosition(Engine::Math::Lerp(aim->Position(), diver->GetTransform().Position(), t));
}

void OctoBoss::ActivateBoss(std::function<void()> wakeUpComplete) {
    if (isAwake || isDead) return;
    // Set before the delay starts, so a second call while the boss is waking returns early; that
    // call's callback is dropped.
    isAwake = true;
    octoAnimator.WakeUpAnim();
    ChangeTentaclesSpeed(1.0f);
    Invoke(
        WakeUpDelay,
        [this, done = std::move(wakeUpComplete)] {
            // The boss may die during the delay. Then the rig, the bar and the machine stay as
            // they are and the caller's callback is not run.
            if (isDead) return;
            if (Engine::RigConstraint* r = rig.Get()) r->TweenWeight(1.0f, RigBlendTime);
            if (Services::Sea::SeaUiService* screens = SeaUiService())
                if (auto* hud = screens->MainScreenSeaView()) hud->EnableBossHpBar(true);
            if (OctoBossStateMachine* machine = octoBossStateMachine.Get()) machine->SetEnabled(true);
            if (done) done();
        },
        true);
}

void OctoBoss::Dead() {
    if (isDead) return;
    // Set before OnBossDead goes out, so a listener that calls Dead again can't drop the loot
    // twice.
    isDead = true;
    OnBossDead.Invoke();
    if (BossDrop* drop = GetBossDrop()) drop->Drop();
    if (OctoBossStateMachine* machine = octoBossStateMachine.Get()) machine->SetEnabled(false);
    octoAnimator.Dead();
    DeadTentacles();
}

void OctoBoss::InitTentacles() {
    for (auto& t : tentacles)
        if (Tentacle* tentacle = t.Get()) tentacle->Init();
}

void OctoBoss::DeadTentacles() {
    for (auto& t : tentacles)
        if (Tentacle* tentacle = t.Get()) tentacle->Dead();
}

void OctoBoss::ChangeTentaclesSpeed(float speed) {
    for (auto& t : tentacles)
        if (Tentacle* tentacle = t.Get()) tentacle->ChangeSpeed(speed);
}

void OctoBoss::OnDestroy() {
    Boss::OnDestroy();
    octoAnimator.Disable();
}

}  // namespace Content::Scripts::Sea::Boss
