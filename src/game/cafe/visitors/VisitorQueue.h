#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <deque>
#include <functional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Scripts::Cafe::Visitors {

class Visitor;

// The line at the reception. Spot 0 is the queue point; the line grows along its forward, one
// queueOffset apart, and everyone in it faces back toward the front. Visitors count as arrived
// when they reach the spot they were added to; a removal lowers the count whether the visitor had
// arrived or not, so it may drop to zero or below while people still stand in line.
class VisitorQueue {
public:
    VisitorQueue(Engine::Transform* queuePoint, float queueOffset);

    void Add(Visitor& visitor);
    // The front visitor, out of the line (the others step forward); null on an empty line.
    Visitor* TryRemove();
    void MoveToQueuePosition(Visitor& visitor, std::function<void()> callback);
    Engine::Vector3 GetNextPosition(int index) const;
    void UpdateQueue();

    int CurrentVisitors() const { return queueSize; }
    int ArrivedVisitors() const { return arrivedVisitors; }
    int QueueSize() const { return queueSize; }
    int CurrentPositionInQueue() const { return currentPositionInQueue; }
    // Front first.
    const std::deque<Engine::Ref<Visitor>>& Line() const { return currentVisitors; }

private:
    Engine::Ref<Engine::GameObject> queuePoint;
    float queueOffset = 1.0f;
    int currentPositionInQueue = 0;
    int queueSize = 0;
    int arrivedVisitors = 0;
    std::deque<Engine::Ref<Visitor>> currentVisitors;
};

}  // namespace Content::Scripts::Cafe::Visitors
