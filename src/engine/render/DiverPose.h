#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Animator;
class GameObject;

// The swimmer's flutter kick, posed from the Animator on it or above it: the legs (children
// "LegL" and "LegR", each swinging about its hip) beat up and down in turn, and the fins (a child
// "Ankle" under each leg, bending about its own origin) follow a quarter beat behind, like a whip.
// The kick is as wide as the swim is fast (the length of the "Horizontal", "Vertical" steering the
// animator eases, 0..1) and beats faster with "AnimScale" (a speed bonus). It kicks only while
// the first layer plays "Swim" or "BossSwim"; still, dead or without an animator the legs hang
// at rest. Only the legs and ankles are moved: the body's lean and the arms' aim stay with
// whoever drives them.
//   model->AddComponent<DiverPose>();  // on the object that holds "LegL" and "LegR"
class DiverPose : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    // How much of the kick shows now, 0..1: the swim's speed times the blend into a swim state.
    float KickWeight() const { return kick; }

    static constexpr float kLegDegrees = 24.0f;  // each leg's swing either side of rest, at full speed
    static constexpr float kFinDegrees = 30.0f;  // the fin's bend either side of the leg, at full speed
    static constexpr float kBeatsPerSecond = 1.8f;  // kicks of one leg at full speed and AnimScale 1
    static constexpr float kBlendTime = 0.15f;  // seconds, 63 % of a change of the kick's width shows after it

private:
    struct Part {
        Ref<GameObject> object;
        Quaternion restRotation = Math::Identity;
    };
    static Part Find(Transform& parent, const char* name);
    static void Pose(const Part& part, float degrees);

    Ref<Animator> animator;
    Part legL, legR, ankleL, ankleR;
    bool ready = false;
    float kick = 0.0f;
    float phase = 0.0f;  // radians through the left leg's beat
};

}  // namespace Engine
