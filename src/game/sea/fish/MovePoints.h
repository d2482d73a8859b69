#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Content::Scripts::Sea::Fish {

// A path laid out as the children of one object, in their order (a patrol a level may give).
class MovePoints : public Engine::Component {
public:
    MovePoints() { movePoints.reserve(1); }
    // Detaches the path from `parent` (it stays where it is in the world) and lists its points.
    void InitMovePoints(Engine::Transform* parent);
    void UpdatePath();
    const std::vector<Engine::Transform*>& Points() const { return movePoints; }

private:
    std::vector<Engine::Transform*> movePoints;
};

}  // namespace Content::Scripts::Sea::Fish
