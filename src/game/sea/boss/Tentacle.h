#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

namespace Content::Scripts::Sea::Boss {

// One arm of the octopus: it waves in its own pattern (its start animation), slowly while the boss
// sleeps, and goes limp at the boss's death.
class Tentacle : public Engine::Component {
public:
    static constexpr const char* TentacleAnim = "TentacleAnim";
    static constexpr const char* ChangeTentacle = "ChangeTentacle";
    static constexpr const char* TentacleSpeed = "TentacleSpeed";
    static constexpr const char* DeadTentacle = "DeadTentacle";

    Tentacle() = default;
    Tentacle(Engine::Animator* animator, int startAnimIndex);

    void Init();
    void Dead();
    void ChangeSpeed(float speedScale);

    int StartAnimIndex() const { return startAnimIndex; }
    Engine::Animator* Animator() const { return animator.Get(); }

private:
    Engine::Ref<Engine::Animator> animator;
    int startAnimIndex = 0;
};

}  // namespace Content::Scripts::Sea::Boss
