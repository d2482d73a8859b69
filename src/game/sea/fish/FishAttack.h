#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Content::Scripts::Sea::Fish {

class FishPrey;

// The ram's contact test: the diver's body within a quarter unit of the fish's root.
class FishAttack {
public:
    void SetPlayerMask(uint32_t mask) { playerMask = mask; }
    void Init(Engine::Transform& root) { transform = &root; }
    // The diver touched, or none.
    FishPrey* CheckPlayerAttack();

private:
    uint32_t playerMask = Engine::LayerMask::None;
    Engine::Transform* transform = nullptr;
    std::vector<Engine::Collider*> hits;
};

}  // namespace Content::Scripts::Sea::Fish
