#pragma once

#include "engine/anim/RigConstraint.h"

namespace Engine {

// An arm (or leg) of two bones reaching for a target: the root bone (shoulder) and the mid bone
// (elbow) turn so that the tip (hand) lands on the target's position. The elbow bends in the plane
// of the chain as animated, or toward the hint when one is set. A target out of reach straightens
// the chain toward it; a target at the shoulder folds it as far as the bones allow.
//
//     auto* ik = arm->AddComponent<TwoBoneIKConstraint>();
//     ik->SetBones(shoulder, elbow, hand);
//     ik->SetTarget(aimPoint);
class TwoBoneIKConstraint : public RigConstraint {
public:
    void SetBones(GameObject* root, GameObject* mid, GameObject* tip);
    void SetTarget(GameObject* target) { this->target = Ref<GameObject>(target); }
    void SetHint(GameObject* hint) { this->hint = Ref<GameObject>(hint); }
    GameObject* Target() const { return target.Get(); }

    void Solve() override;

protected:
    void ReleaseBones() override;

private:
    DrivenBone root, mid;
    Ref<GameObject> tip;
    Ref<GameObject> target;
    Ref<GameObject> hint;
};

}  // namespace Engine
