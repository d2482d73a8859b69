#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

namespace Content::Scripts::Sea::Weapons {

// The rope harpoon that pulls the diver out at the end of a dive: hidden until the diver's exit
// plays it, then shown, and its animator fires "Shoot".
class PlayerFinalHarpoon : public Engine::Component {
public:
    static constexpr const char* ShootTrigger = "Shoot";

    // Template data: the rope and the animator that throws it.
    void SetData(Engine::Transform* ropeTransform, Engine::Animator* animator);

    void Play();

    Engine::GameObject* Rope() const { return rope.Get(); }

private:
    Engine::Ref<Engine::GameObject> rope;
    Engine::Ref<Engine::Animator> ropeAnimator;
};

}  // namespace Content::Scripts::Sea::Weapons
