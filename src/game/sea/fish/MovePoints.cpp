/*
 * Keeps the object's direct children as path points, in child order; UpdatePath rebuilds the list,
 * so later child changes need another call.
 */
#include "game/sea/fish/MovePoints.h"

namespace Content::Scripts::Sea::Fish {

void MovePoints::InitMovePoints(Engine::Transform* parent) {
    if (parent && GetTransform().Parent() == parent) GetTransform().SetParent(nullptr, true);
    UpdatePath();
}

void MovePoints::UpdatePath() {
    movePoints.clear();
    for (Engine::Transform* child : GetTransform().Children()) movePoints.push_back(child);
}

}  // namespace Content::Scripts::Sea::Fish
