#include "engine/render/DiverPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int kHorizontal = Animator::StringToHash("Horizontal");
constexpr int kVertical = Animator::StringToHash("Vertical");
constexpr int kAnimScale = Animator::StringToHash("AnimScale");
// A bonus may double the beat; anything past this is bad data, not a faster swimmer.
constexpr float kMostAnimScale = 4.0f;

// A parameter the controller lacks, or one set to nonsense, reads as `otherwise`.
float FloatParameter(const Animator& a, int id, float otherwise) {
    if (!a.HasParameter(id)) return otherwise;
    const float v = a.GetFloat(id);
    return std::isfinite(v) ? v : otherwise;
}

}  // namespace

DiverPose::Part DiverPose::Find(Transform& parent, const char* name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Transform* t = parent.GetChild(i);
        if (t->GetGameObject().Name() == name) return {Ref<GameObject>(&t->GetGameObject()), t->LocalRotation()};
    }
    return {};
}

void DiverPose::Pose(const Part& part, float degrees) {
    if (GameObject* go = part.object.Get()) go->GetTransform().SetLocalRotation(part.restRotation * Math::Euler(degrees, 0.0f, 0.0f));
}

void DiverPose::Start() {
    animator = Ref<Animator>(GetGameObject().GetComponentInParent<Animator>());
    legL = Find(GetTransform(), "LegL");
    legR = Find(GetTransform(), "LegR");
    if (GameObject* leg = legL.object.Get()) ankleL = Find(leg->GetTransform(), "Ankle");
    if (GameObject* leg = legR.object.Get()) ankleR = Find(leg->GetTransform(), "Ankle");
    ready = true;
}

void DiverPose::LateUpdate() {
    if (!ready) return;
    const float dt = Time::DeltaTime();
    float target = 0.0f, beat = 1.0f;
    if (Animator* a = animator.Get(); a && a->LayerCount() > 0) {
        const AnimatorStateInfo state = a->GetCurrentStateInfo(0);
        if (state.IsName("Swim") || state.IsName("BossSwim")) {
            const float h = FloatParameter(*a, kHorizontal, 0.0f), v = FloatParameter(*a, kVertical, 0.0f);
            target = std::min(std::sqrt(h * h + v * v), 1.0f);
        }
        beat = std::clamp(FloatParameter(*a, kAnimScale, 1.0f), 0.0f, kMostAnimScale);
    }
    // The same blend at any frame rate.
    const float k = dt > 0.0f ? 1.0f - std::exp(-dt / kBlendTime) : 0.0f;
    kick += (target - kick) * k;
    // A slow swim beats slower as well as narrower, so a light touch of the stick reads as drifting.
    phase += 2.0f * Math::Pi * kBeatsPerSecond * beat * (0.5f + 0.5f * kick) * dt;
    phase = std::fmod(phase, 2.0f * Math::Pi);

    const float leg = kLegDegrees * kick * std::sin(phase);
    const float fin = kFinDegrees * kick * std::sin(phase - 0.5f * Math::Pi);
    Pose(legL, leg);
    Pose(legR, -leg);
    Pose(ankleL, fin);
    Pose(ankleR, -fin);
}

}  // namespace Engine
