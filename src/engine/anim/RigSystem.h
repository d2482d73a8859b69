#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine {

class RigConstraint;

// Solves the enabled rig constraints once a frame in the order they were enabled, after LateUpdate
// and the tweens (so a tweened weight or a target moved late counts this frame) and before the
// cameras copy their poses.
class RigSystem : public WorldSystem {
public:
    explicit RigSystem(World&) {}
    int Order() const override { return 900; }
    void PostLateUpdate() override;

    void Add(RigConstraint* constraint);
    void Remove(RigConstraint* constraint);
    const std::vector<RigConstraint*>& Constraints() const { return constraints; }

private:
    std::vector<RigConstraint*> constraints;
};

}  // namespace Engine
