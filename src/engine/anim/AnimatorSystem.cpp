#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace Engine {

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators.begin(), animators.end(), animator) == animators.end()) animators.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(animators.begin(), animators.end(), animator);
    if (it == animators.end()) return;
    // While stepping, an event handler may disable another animator: leave a hole, compact after.
    if (stepping) {
        *it = nullptr;
        holes = true;
    } else {
        animators.erase(it);
    }
}

size_t AnimatorSystem::Count() const {
    return static_cast<size_t>(std::count_if(animators.begin(), animators.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::PostUpdate() {
    const float dt = world.GetTime().deltaTime;
    stepping = true;
    // Index loop: animators enabled by an event handler join the list and step next frame.
    const size_t n = animators.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators[i]) a->Evaluate(dt);
    stepping = false;
    if (holes) {
        animators.erase(std::remove(animators.begin(), animators.end(), nullptr), animators.end());
        holes = false;
    }
}

}  // namespace Engine
