#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A constraint that bends an animated pose after the animation is done with it: each frame (late,
// after LateUpdate and the tweens, before the cameras look) RigSystem asks every enabled constraint
// to Solve(). The weight blends the animated pose (0) into the fully constrained one (1), so a tween
// can bring an aim in and out:
//
//     arm->TweenWeight(1.0f, 1.0f);   // reach for the target over a second
//
// A bone nobody re-poses between two frames keeps the pose it had before the constraint touched it
// as its source, so the constraint never builds on its own result and weight 0 is the untouched pose.
class RigConstraint : public Component {
public:
    float Weight() const { return weight; }
    // Clamped to 0..1; not a number reads as 0.
    void SetWeight(float value);
    // A tween of the weight from where it is, bound to this object.
    Tween TweenWeight(float end, float duration);

    // Called by RigSystem once a frame while enabled.
    virtual void Solve() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // One driven bone: where its animated local rotation is kept between frames.
    struct DrivenBone {
        Ref<GameObject> bone;
        Quaternion source = Math::Identity;
        Quaternion written = Math::Identity;
        bool hasWritten = false;

        Transform* Get() const { return bone ? &bone->GetTransform() : nullptr; }
        // Takes this frame's animated rotation (unless it is only what we wrote last frame) and puts
        // the bone back into it.
        void BeginSolve();
        void Write(const Quaternion& local);
        // Puts the bone back into its source pose if it still holds what we wrote.
        void Release();
    };
    // Called on disable, after the bones are released.
    virtual void ReleaseBones() = 0;

private:
    float weight = 1.0f;
    bool registered = false;
};

}  // namespace Engine
