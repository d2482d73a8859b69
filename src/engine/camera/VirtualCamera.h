#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Vertical, degrees, while the screen is wider than tall (a phone turned sideways shows less
    // height, and its HUD takes more of it); 0 keeps fieldOfView.
    float landscapeFieldOfView = 0.0f;

    float FieldOfViewFor(float aspect) const {
        return aspect > 1.0f && landscapeFieldOfView > 0.0f ? landscapeFieldOfView : fieldOfView;
    }
};

// A camera placement the CameraBrain can make live: the highest priority wins; among equal
// priorities the one activated (enabled, or given its priority) most recently.
// With a follow target its object sits at the target's position plus the world-space follow offset;
// once the target is cleared (or destroyed) it keeps the place it last had.
// A look-ahead leads the target along its ground (x, z) velocity: the camera sits `time` seconds
// ahead of where the target walks (at most `maxDistance`), eased in over `damping` seconds so a
// turn does not jerk the view; a resting target brings the lead back to nothing.
//
//     vc->SetLookAhead({0.35f, 2.0f, 0.6f});
struct LookAheadSettings {
    float time = 0.0f;         // seconds of the target's motion to lead by; 0 is off
    float maxDistance = 0.0f;  // world units
    float damping = 0.5f;      // seconds to ease most of the way to a new lead; 0 snaps
};

class VirtualCamera : public Component {
public:
    enum class RotationMode {
        OwnTransform,  // the rotation of this object's transform
        FixedEuler,    // fixedEuler, in degrees, whatever the transform says
    };

    int Priority() const { return priority; }
    // Also counts as an activation, so among equal priorities the camera raised last is live.
    void SetPriority(int value);

    void SetFollow(GameObject* target);
    void SetFollow(Transform* target) { SetFollow(target ? &target->GetGameObject() : nullptr); }
    Transform* Follow() const { return follow ? &follow->GetTransform() : nullptr; }
    const Vector3& FollowOffset() const { return followOffset; }
    void SetFollowOffset(const Vector3& offset) { followOffset = offset; }
    const LookAheadSettings& LookAhead() const { return lookAhead; }
    // Negative or non-finite values are read as 0.
    void SetLookAhead(const LookAheadSettings& value);
    // The present lead added to the follow offset, world units.
    const Vector3& Lead() const { return lead; }

    RotationMode GetRotationMode() const { return rotationMode; }
    void SetFixedRotation(const Vector3& eulerDegrees) {
        rotationMode = RotationMode::FixedEuler;
        fixedEuler = eulerDegrees;
    }
    void UseTransformRotation() { rotationMode = RotationMode::OwnTransform; }

    const LensSettings& Lens() const { return lens; }
    void SetLens(const LensSettings& value);

    // Where this camera wants the rendering camera now (its object's pose after following).
    Vector3 Position() const;
    Quaternion Rotation() const;

    // Moves the object onto the follow target (plus the lead, which moves on by `deltaTime`
    // seconds); VirtualCameraSystem calls it each frame.
    void UpdateFollow(float deltaTime = 0.0f);
    uint64_t ActivationStamp() const { return activationStamp; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> follow;
    Vector3 followOffset{0.0f, 0.0f, 0.0f};
    Vector3 fixedEuler{0.0f, 0.0f, 0.0f};
    LensSettings lens;
    LookAheadSettings lookAhead;
    Vector3 lead{0.0f};
    Vector3 lastTargetPosition{0.0f};
    bool hasLastTarget = false;
    RotationMode rotationMode = RotationMode::OwnTransform;
    int priority = 10;
    uint64_t activationStamp = 0;
    bool registered = false;
};

}  // namespace Engine
