#include "game/cafe/visitors/AgentMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <utility>

namespace Content::Scripts::Cafe::Visitors {

AgentMovement::AgentMovement(Engine::NavMeshAgent* navAgent) : agent(navAgent) {}

void AgentMovement::MoveTo(const Engine::Vector3& position, const Engine::Vector3& rotation,
                           std::function<void()> onPatchReached) {
    destinationPosition = position;
    destinationRotation = rotation;
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetDestination(position);
    OnDestinationReached = std::move(onPatchReached);
}

void AgentMovement::MoveTo(const Engine::Vector3& position, std::function<void()> onPatchReached) {
    MoveTo(position, position, std::move(onPatchReached));
}

void AgentMovement::HandleMovement() {
    Engine::NavMeshAgent* a = agent.Get();
    if (!a || !HasReachedDestination()) return;
    const Engine::Vector3 velocity = a->Velocity();
    if (a->HasPath() && (velocity.x != 0.0f || velocity.y != 0.0f || velocity.z != 0.0f)) return;  // still braking
    SetRotation(destinationRotation);
    // Taken out before the call: the callback may start the next walk, or hand the visitor back.
    if (std::function<void()> callback = std::exchange(OnDestinationReached, nullptr)) {
        callback();
        // A walk started from the arrival itself loses its callback too: one notice per arrival.
        OnDestinationReached = nullptr;
    }
}

void AgentMovement::SetEnabled(bool value) {
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(value);
}

void AgentMovement::SetRotation(const Engine::Vector3& rotation) {
    Engine::NavMeshAgent* a = agent.Get();
    if (!a) return;
    const float t = std::clamp(Engine::Time::DeltaTime() * TurnRate, 0.0f, 1.0f);
    Engine::Transform& transform = a->GetTransform();
    const Engine::Vector3 forward = Engine::Math::Lerp(transform.Forward(), rotation, t);
    // A facing of nothing (standing exactly on its own destination's coordinates) leaves it as it is.
    if (glm::dot(forward, forward) > 1e-8f) transform.SetForward(forward);
}

bool AgentMovement::HasReachedDestination() const {
    Engine::NavMeshAgent* a = agent.Get();
    if (!a) return false;
    const Engine::Vector3 d = a->GetTransform().Position() - destinationPosition;
    return glm::dot(d, d) <= ReachDistance * ReachDistance;
}

float AgentMovement::Velocity() const {
    Engine::NavMeshAgent* a = agent.Get();
    if (!a) return 0.0f;
    const Engine::Vector3 v = a->Velocity();
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

}  // namespace Content::Scripts::Cafe::Visitors
