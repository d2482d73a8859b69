#pragma once

#include "game/sea/boss/Boss.h"
#include "game/sea/boss/OctoAnimator.h"

#include <vector>

namespace Engine {
class RigConstraint;
}

namespace Content::Scripts::Sea::Boss {

class OctoBossStateMachine;
class Tentacle;

// The octopus: asleep on its room's floor with its arms waving slowly until the room is joined,
// then it wakes (2 s, real time), its body turns to follow the diver and it fights: rest, volley,
// rest. Its death raises OnBossDead once, drops its loot, stops the fight and plays the death of
// body and arms; harpoons still in flight only repeat the hit's flash and blood.
//
//     boss->Init(&players, &pools, &screens, &drops);   // when the level is built
//     boss->ActivateBoss([&] { diver->EnableBossFightState(true); });
class OctoBoss : public Boss {
public:
    static constexpr float SleepingTentacleSpeed = 0.2f;
    static constexpr float WakeUpDelay = 2.0f;     // real seconds from the wake-up to the fight
    static constexpr float RigBlendTime = 1.0f;    // seconds for the body to turn to the diver
    static constexpr float AimFollowRate = 15.0f;  // 1/s, the aim point easing after the diver

    struct OctoParts {
        OctoBossStateMachine* stateMachine = nullptr;
        Engine::RigConstraint* rig = nullptr;
        Engine::Transform* targetAim = nullptr;
        std::vector<Tentacle*> tentacles;
    };
    void SetOctoData(const OctoParts& parts);
    OctoAnimator& GetOctoAnimator() { return octoAnimator; }

    void Init(Services::Sea::PlayerService* playerService, Services::Sea::SeaPoolService* seaPoolService,
              Services::Sea::SeaUiService* seaUiService, Services::Sea::SeaDropService* seaDropService) override;
    void Update() override;
    void OnDestroy() override;
    void ActivateBoss(std::function<void()> wakeUpComplete) override;
    void Dead() override;

    void InitTentacles();
    void DeadTentacles();
    void ChangeTentaclesSpeed(float speed);
    void UpdateAimTarget();

    bool IsDead() const { return isDead; }
    bool IsAwake() const { return isAwake; }
    OctoBossStateMachine* StateMachine() const { return octoBossStateMachine.Get(); }
    Engine::RigConstraint* Rig() const { return rig.Get(); }
    Engine::Transform* TargetAim() const;
    const std::vector<Engine::Ref<Tentacle>>& Tentacles() const { return tentacles; }

private:
    OctoAnimator octoAnimator;
    std::vector<Engine::Ref<Tentacle>> tentacles;
    Engine::Ref<Engine::RigConstraint> rig;
    Engine::Ref<Engine::GameObject> targetAim;
    Engine::Ref<OctoBossStateMachine> octoBossStateMachine;
    bool isDead = false;
    bool isAwake = false;
};

}  // namespace Content::Scripts::Sea::Boss
