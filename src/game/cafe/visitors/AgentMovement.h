#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>

namespace Engine {
class NavMeshAgent;
}

namespace Content::Scripts::Cafe::Visitors {

// Walking on the cafe's navigation mesh for visitors and assistants. One walk at a time: a new
// MoveTo replaces the walk and its arrival callback, which runs once, on the first frame the
// character stands at the destination. The owner calls HandleMovement every frame.
//
//   movement.MoveTo(spot, -queueForward, [this] { ++arrived; });
class AgentMovement {
public:
    static constexpr float ReachDistance = 0.1f;  // metres from the destination that count as there
    static constexpr float TurnRate = 10.0f;      // share of the turn per second (times the frame time)

    AgentMovement() = default;
    explicit AgentMovement(Engine::NavMeshAgent* agent);

    void MoveTo(const Engine::Vector3& position, const Engine::Vector3& rotation, std::function<void()> onPatchReached);
    // Faces the destination's own coordinates on arrival.
    void MoveTo(const Engine::Vector3& position, std::function<void()> onPatchReached);
    void HandleMovement();
    void SetEnabled(bool value);
    // Turns the forward axis toward `rotation` by this frame's share.
    void SetRotation(const Engine::Vector3& rotation);
    bool HasReachedDestination() const;
    // Forgets the waiting callback (a visitor going back to the pool).
    void ClearCallback() { OnDestinationReached = nullptr; }

    // The squared speed (x² + y² + z² of the agent's velocity): what the walk blend reads.
    float Velocity() const;
    bool HasCallback() const { return static_cast<bool>(OnDestinationReached); }
    const Engine::Vector3& DestinationPosition() const { return destinationPosition; }
    const Engine::Vector3& DestinationRotation() const { return destinationRotation; }
    Engine::NavMeshAgent* Agent() const { return agent.Get(); }

private:
    Engine::Ref<Engine::NavMeshAgent> agent;
    std::function<void()> OnDestinationReached;
    Engine::Vector3 destinationPosition{0.0f};
    Engine::Vector3 destinationRotation{0.0f, 0.0f, 1.0f};
};

}  // namespace Content::Scripts::Cafe::Visitors
