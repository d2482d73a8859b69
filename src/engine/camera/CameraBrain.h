#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;

// Sits on the rendering camera's object. Each frame (PostLateUpdate, after tweens) it makes the
// highest-priority virtual camera live and copies its pose and lens to the Camera. When the live
// camera changes it blends from where the Camera is at that moment to the new one over
// DefaultBlend() seconds: position lerp, rotation slerp and lens lerp with an ease-in-out
// (smoothstep) curve; the incoming camera may move during the blend and is tracked. The first live
// camera, or a blend time of 0, cuts.
class CameraBrain : public Component {
public:
    float DefaultBlend() const { return defaultBlend; }
    // Negative or invalid values mean a cut (0). A running blend keeps its duration.
    void SetDefaultBlend(float seconds);
    // Blends follow unscaled time when set (a paused game still blends).
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return live.Get(); }
    bool IsBlending() const { return blending; }
    // 0..1 of the running blend before easing; 1 when not blending.
    float BlendProgress() const;

    // The live camera changed: (incoming, outgoing or null).
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    // Called by VirtualCameraSystem.
    void Drive(VirtualCamera* best, float deltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const Vector3& position, const Quaternion& rotation, const LensSettings& lens);

    Ref<VirtualCamera> live;
    Vector3 fromPosition{0.0f};
    Quaternion fromRotation = Math::Identity;
    LensSettings fromLens;
    float defaultBlend = 2.0f;
    float blendDuration = 0.0f;
    float blendElapsed = 0.0f;
    bool blending = false;
    bool hadLive = false;
    bool registered = false;
};

}  // namespace Engine
