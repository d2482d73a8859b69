/*
 * Moves the real Camera to follow whichever virtual camera it is handed. Drive compares that
 * choice with the live one, starts a blend or a cut when they differ, advances a running blend
 * otherwise, and then writes the resulting pose and lens through Apply. A blend runs from a stored
 * snapshot to the live camera's current values, so the target may keep moving meanwhile. Enabling
 * and disabling add the brain to the VirtualCameraSystem and remove it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace Engine {

namespace {
// Zero slope at both ends, so a blend starts and stops gently: 0.25 gives 0.156, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

// Zero means every switch is a cut; negative, infinite and NaN values end up there too.
void CameraBrain::SetDefaultBlend(float seconds) { defaultBlend = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

float CameraBrain::BlendProgress() const {
    return blending && blendDuration > 0.0f ? Math::Clamp01(blendElapsed / blendDuration) : 1.0f;
}

void CameraBrain::Apply(const Vector3& position, const Quaternion& rotation, const LensSettings& lens) {
    GetTransform().SetPositionAndRotation(position, rotation);
    if (Camera* cam = GetComponent<Camera>()) {
        cam->fieldOfView = lens.FieldOfViewFor(cam->Aspect());
        cam->nearClipPlane = lens.nearClipPlane;
        cam->farClipPlane = lens.farClipPlane;
    }
}

void CameraBrain::Drive(VirtualCamera* best, float deltaTime, float unscaledDeltaTime) {
    VirtualCamera* current = live.Get();
    if (best != current) {
        VirtualCamera* outgoing = current;
        // The first camera ever made live is cut to. `hadLive` stays set afterwards, so a camera
        // arriving after a gap with none still blends from where the Camera was left.
        if (best && hadLive && defaultBlend > 0.0f) {
            // Blend from wherever the Camera is now, so a switch in mid-blend stays smooth.
            fromPosition = GetTransform().Position();
            fromRotation = GetTransform().Rotation();
            if (Camera* cam = GetComponent<Camera>())
                fromLens = {cam->fieldOfView, cam->nearClipPlane, cam->farClipPlane, cam->fieldOfView};
            else
                fromLens = best->Lens();
            blendDuration = defaultBlend;
            blendElapsed = 0.0f;
            blending = true;
        } else {
            blending = false;
        }
        // State is updated before the event, so handlers already see the new live camera. The
        // event also fires with a null `best` when the last camera goes.
        live = Ref<VirtualCamera>(best);
        hadLive = hadLive || best;
        OnCameraActivated.Invoke(best, outgoing);
        current = live.Get();  // a handler may have destroyed it
    } else if (blending) {
        // Time is not added on the frame of the switch, so that frame shows the snapshot pose
        // unchanged.
        blendElapsed += ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        // A hair of float rounding left after whole frames still ends the blend on time.
        if (blendElapsed >= blendDuration - 1e-4f) blending = false;
    }
    // No virtual camera: the Camera stays where it is.
    if (!current) return;
    if (!blending) {
        Apply(current->Position(), current->Rotation(), current->Lens());
        return;
    }
    float e = EaseInOut(BlendProgress());
    const LensSettings& to = current->Lens();
    // The target is read afresh each frame. With a 2 s blend, 0.5 s elapsed is progress 0.25,
    // eased to 0.156 of the way. The landscape angle stays 0 unless the target sets one.
    LensSettings lens{Math::LerpUnclamped(fromLens.fieldOfView, to.fieldOfView, e),
                      Math::LerpUnclamped(fromLens.nearClipPlane, to.nearClipPlane, e),
                      Math::LerpUnclamped(fromLens.farClipPlane, to.farClipPlane, e),
                      to.landscapeFieldOfView > 0.0f
                          ? Math::LerpUnclamped(fromLens.FieldOfViewFor(2.0f), to.landscapeFieldOfView, e)
                          : 0.0f};
    Apply(Math::LerpUnclamped(fromPosition, current->Position(), e), Math::Slerp(fromRotation, current->Rotation(), e), lens);
}

void CameraBrain::OnEnable() {
    GetWorld().GetSystem<VirtualCameraSystem>().Add(this);
    registered = true;
}

void CameraBrain::OnDisable() {
    // Makes a disable without a matching enable, or a repeated one, do nothing.
    if (!registered) return;
    if (auto* sys = GetWorld().FindSystem<VirtualCameraSystem>()) sys->Remove(this);
    registered = false;
}

}  // namespace Engine
