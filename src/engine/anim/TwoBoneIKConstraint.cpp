#include "engine/anim/TwoBoneIKConstraint.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Tiny = 1e-5f;  // metres; shorter vectors have no direction

// A unit vector at right angles to `v` (any of them).
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 p = glm::cross(v, Math::Up);
    if (Math::SqrMagnitude(p) < Tiny * Tiny) p = glm::cross(v, Math::Right);
    return Math::Normalized(p);
}

}  // namespace

void TwoBoneIKConstraint::SetBones(GameObject* rootBone, GameObject* midBone, GameObject* tipBone) {
    ReleaseBones();
    root = DrivenBone{Ref<GameObject>(rootBone)};
    mid = DrivenBone{Ref<GameObject>(midBone)};
    tip = Ref<GameObject>(tipBone);
}

void TwoBoneIKConstraint::ReleaseBones() {
    mid.Release();
    root.Release();
}

void TwoBoneIKConstraint::Solve() {
    Transform* a = root.Get();
    Transform* b = mid.Get();
    Transform* c = tip ? &tip->GetTransform() : nullptr;
    Transform* t = target ? &target->GetTransform() : nullptr;
    if (!a || !b || !c) return;
    root.BeginSolve();
    mid.BeginSolve();
    const Quaternion aSource = a->LocalRotation();
    const Quaternion bSource = b->LocalRotation();
    if (!t || Weight() <= 0.0f) {
        root.Write(aSource);
        mid.Write(bSource);
        return;
    }

    const Vector3 pa = a->Position(), pb = b->Position(), pc = c->Position(), pt = t->Position();
    const float lab = Math::Distance(pa, pb), lcb = Math::Distance(pb, pc);
    const Vector3 toTarget = pt - pa;
    const float targetDistance = Math::Magnitude(toTarget);
    if (lab < Tiny || lcb < Tiny || targetDistance < Tiny) {
        root.Write(aSource);
        mid.Write(bSource);
        return;
    }
    const Vector3 at = toTarget / targetDistance;
    // Never quite straight nor quite folded, so the elbow's side stays defined: a target out of
    // reach gets the straightened arm pointing at it, one too close the folded arm.
    const float reach = Math::Clamp(targetDistance, std::abs(lab - lcb) + Tiny, lab + lcb - Tiny);

    // Where the elbow goes: on the circle of points `lab` from the shoulder and `lcb` from the
    // reached point, on the side of the hint (or of the elbow as animated).
    Vector3 side = hint ? hint->GetTransform().Position() - pa : pb - pa;
    side -= at * glm::dot(side, at);
    if (Math::SqrMagnitude(side) < Tiny * Tiny) {
        side = pb - pa;
        side -= at * glm::dot(side, at);
    }
    side = Math::SqrMagnitude(side) < Tiny * Tiny ? AnyPerpendicular(at) : Math::Normalized(side);
    const float along = (lab * lab - lcb * lcb + reach * reach) / (2.0f * reach);
    const float out = std::sqrt(std::max(0.0f, lab * lab - along * along));
    const Vector3 elbow = pa + at * along + side * out;
    const Vector3 reached = pa + at * reach;

    // The shoulder turns the upper bone onto the elbow, then the elbow turns the lower bone onto
    // the reached point; each as a world turn written back into the bone's own frame.
    const Quaternion aWorld = a->Rotation(), bWorld = b->Rotation();
    const Quaternion turnA = Math::FromToRotation(pb - pa, elbow - pa);
    const Vector3 handAfterA = pa + turnA * (pc - pa);
    const Quaternion turnB = Math::FromToRotation(handAfterA - elbow, reached - elbow);
    const Quaternion bWorldAfterA = turnA * bWorld;
    const Quaternion aSolved = glm::normalize(aSource * (glm::inverse(aWorld) * turnA * aWorld));
    const Quaternion bSolved = glm::normalize(bSource * (glm::inverse(bWorldAfterA) * turnB * bWorldAfterA));
    root.Write(Math::Slerp(aSource, aSolved, Weight()));
    mid.Write(Math::Slerp(bSource, bSolved, Weight()));
}

}  // namespace Engine
