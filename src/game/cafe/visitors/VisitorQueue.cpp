/*
 * Holds the line as a deque of visitor references, front first, and turns each place in it into a
 * world position to walk to. currentPositionInQueue is shared state: MoveToQueuePosition reads it
 * as the spot to use, so Add and UpdateQueue advance it only after each move. Only Add passes an
 * arrival callback, which raises arrivedVisitors.
 */
#include "game/cafe/visitors/VisitorQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cafe/visitors/Visitor.h"

#include <utility>

namespace Content::Scripts::Cafe::Visitors {

VisitorQueue::VisitorQueue(Engine::Transform* point, float offset)
    : queuePoint(point ? &point->GetGameObject() : nullptr), queueOffset(offset) {}

void VisitorQueue::Add(Visitor& visitor) {
    currentVisitors.emplace_back(&visitor);
    ++queueSize;
    // The callback captures this, so the queue must outlive the walk of a visitor added to it.
    MoveToQueuePosition(visitor, [this] { ++arrivedVisitors; });
    ++currentPositionInQueue;
}

Visitor* VisitorQueue::TryRemove() {
    if (currentVisitors.empty()) return nullptr;
    Visitor* visitor = currentVisitors.front().Get();
    --queueSize;
    currentVisitors.pop_front();
    --arrivedVisitors;
    UpdateQueue();
    return visitor;
}

void VisitorQueue::MoveToQueuePosition(Visitor& visitor, std::function<void()> callback) {
    const Engine::GameObject* go = queuePoint.Get();
    const Engine::Transform* point = go ? &go->GetTransform() : nullptr;
    const Engine::Vector3 facing = point ? -point->Forward() : Engine::Vector3{0.0f, 0.0f, -1.0f};
    visitor.Movement().MoveTo(GetNextPosition(currentPositionInQueue), facing, std::move(callback));
}

Engine::Vector3 VisitorQueue::GetNextPosition(int index) const {
    const Engine::GameObject* go = queuePoint.Get();
    const Engine::Transform* point = go ? &go->GetTransform() : nullptr;
    // Without a queue point the spot is the world origin.
    if (!point) return Engine::Vector3{0.0f};
    return point->Position() + queueOffset * (point->Forward() * static_cast<float>(index));
}

void VisitorQueue::UpdateQueue() {
    currentPositionInQueue = 0;
    for (const Engine::Ref<Visitor>& ref : currentVisitors) {
        // A reference that no longer resolves is not moved but still takes up its spot.
        if (Visitor* visitor = ref.Get()) MoveToQueuePosition(*visitor, nullptr);
        ++currentPositionInQueue;
    }
}

}  // namespace Content::Scripts::Cafe::Visitors
