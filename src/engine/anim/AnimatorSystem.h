#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine {

class Animator;

// Steps every enabled Animator once per frame in PostUpdate, in the order they were enabled.
class AnimatorSystem : public WorldSystem {
public:
    explicit AnimatorSystem(World& w) : world(w) {}
    void PostUpdate() override;
    void Add(Animator* animator);
    void Remove(Animator* animator);
    size_t Count() const;

private:
    World& world;
    std::vector<Animator*> animators;  // null slots are compacted after the step
    bool stepping = false;
    bool holes = false;
};

}  // namespace Engine
