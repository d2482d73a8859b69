#pragma once

#include "engine/anim/RigConstraint.h"

#include <vector>

namespace Engine {

// Turns one bone (a torso, a head) so that its aim axis points at the weighted middle of its
// sources, by the shortest turn from the animated pose and by at most `maxAngle` degrees; a
// source with weight 0 does not pull. The constraint's own weight blends the turn in.
//
//     auto* aim = spine->AddComponent<MultiAimConstraint>();
//     aim->SetConstrained(spine);
//     aim->AddSource(lookTarget, 1.0f);
class MultiAimConstraint : public RigConstraint {
public:
    struct Source {
        Ref<GameObject> object;
        float weight = 1.0f;
    };

    void SetConstrained(GameObject* bone);
    void AddSource(GameObject* source, float sourceWeight = 1.0f);
    void SetSourceWeight(size_t index, float sourceWeight);
    const std::vector<Source>& Sources() const { return sources; }

    // The bone's own axis that is turned onto the target (its forward by default).
    Vector3 aimAxis = Math::Forward;
    // Most the bone turns away from its animated pose, degrees (180: no limit).
    float maxAngle = 180.0f;

    void Solve() override;

protected:
    void ReleaseBones() override { constrained.Release(); }

private:
    DrivenBone constrained;
    std::vector<Source> sources;
};

}  // namespace Engine
