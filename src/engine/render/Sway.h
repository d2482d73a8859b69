#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Idle life for scenery: rocks its object's local rotation and bobs its local position around the
// pose it had when it started, on a sine of the game's scaled time (palm crowns in the breeze, the
// sea's swell). Deterministic: the same frames give the same pose.
//   palmCrown->AddComponent<Sway>()->SetMotion({4, 0, 3}, {0, 0, 0}, 3.5f, 0.7f);
class Sway : public Component {
public:
    // Peak turn in degrees per axis, peak offset in metres per axis, seconds per swing, and a
    // phase (0..1 of a swing) so neighbours do not move in step.
    void SetMotion(const Vector3& degrees, const Vector3& offset, float period, float phase = 0.0f);

    void Start() override;
    void Update() override;

private:
    Vector3 degrees{0.0f};
    Vector3 offset{0.0f};
    float period = 3.0f;
    float phase = 0.0f;
    Vector3 restPosition{0.0f};
    Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
