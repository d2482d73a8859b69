#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace Content::Scripts::Sea::Oxygen {

// One oxygen bubble from the pool: it appears near where the loot fell, hops into the diver and
// hands over its share of oxygen as it arrives, then goes back to the pool.
//
//     bubble->Init(fishPosition, diverRoot, [this, share] { AddTime(share); });
class OxygenDrop : public Engine::Component {
public:
    static constexpr float JumpHeight = 1.0f;    // world units above the straight way
    static constexpr float FlightDuration = 0.5f;  // seconds into the diver

    void Init(const Engine::Vector3& spawnPos, Engine::Transform& playerTransform, std::function<void()> onFinish);
    void MoveToPlayer(Engine::Transform& playerTransform, std::function<void()> onFinish);
    // Back to the pool, its flight dropped.
    void Disable();
};

}  // namespace Content::Scripts::Sea::Oxygen
