/*
 * Aims one bone at the weighted average position of its sources. Each Solve restores the bone's
 * animated pose, works out the world-space turn towards the target, limits it, and writes the
 * result blended by the constraint's weight.
 */
#include "engine/anim/MultiAimConstraint.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

// The old bone is released first, or it would stay in the aimed pose.
void MultiAimConstraint::SetConstrained(GameObject* bone) {
    constrained.Release();
    constrained = DrivenBone{Ref<GameObject>(bone)};
}

void MultiAimConstraint::AddSource(GameObject* source, float sourceWeight) {
    sources.push_back({Ref<GameObject>(source), std::isfinite(sourceWeight) ? Math::Clamp01(sourceWeight) : 0.0f});
}

void MultiAimConstraint::SetSourceWeight(size_t index, float sourceWeight) {
    if (index < sources.size()) sources[index].weight = std::isfinite(sourceWeight) ? Math::Clamp01(sourceWeight) : 0.0f;
}

void MultiAimConstraint::Solve() {
    Transform* bone = constrained.Get();
    if (!bone) return;
    constrained.BeginSolve();
    const Quaternion source = bone->LocalRotation();
    Vector3 target{0.0f};
    float total = 0.0f;
    for (const Source& s : sources)
        if (s.object && s.weight > 0.0f) {
            target += s.object->GetTransform().Position() * s.weight;
            total += s.weight;
        }
    const Vector3 position = bone->Position();
    const Vector3 wanted = total > 0.0f ? target / total - position : Vector3{0.0f};
    // Vectors this short give no usable direction. Writing the source keeps the record of our last
    // write current.
    if (Weight() <= 0.0f || Math::SqrMagnitude(wanted) < 1e-10f || Math::SqrMagnitude(aimAxis) < 1e-10f) {
        constrained.Write(source);
        return;
    }
    const Quaternion world = bone->Rotation();
    Quaternion turn = Math::FromToRotation(world * Math::Normalized(aimAxis), wanted);
    const float limit = Math::Clamp(std::isfinite(maxAngle) ? maxAngle : 180.0f, 0.0f, 180.0f);
    const float angle = Math::Angle(Math::Identity, turn);
    // With a 90 degree turn and a limit of 30, the factor is 1/3.
    if (angle > limit && angle > 0.0f) turn = Math::Slerp(Math::Identity, turn, limit / angle);
    // Re-expresses the world-space turn as a local rotation without needing the parent's.
    const Quaternion solved = glm::normalize(source * (glm::inverse(world) * turn * world));
    constrained.Write(Math::Slerp(source, solved, Weight()));
}

}  // namespace Engine
