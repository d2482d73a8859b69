#pragma once

namespace Engine {
class Animator;
}

namespace Content::Scripts::Sea::Fish {

// The fish's animation triggers; a fish without an animator plays nothing.
class FishAnimator {
public:
    void SetAnimator(Engine::Animator* value) { animator = value; }
    void PlayIdle();
    void PlaySwimAttack();
    void PlayPrepare();

private:
    Engine::Animator* animator = nullptr;
};

}  // namespace Content::Scripts::Sea::Fish
