#include "engine/render/OctopusPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {

namespace {

constexpr int kStateHash[OctopusPose::kPoseCount] = {Animator::StringToHash("Sleep"), Animator::StringToHash("WakeUp"),
                                                    Animator::StringToHash("Idle"), Animator::StringToHash("Attack"),
                                                    Animator::StringToHash("Dead")};
// The swing's beats, in normalised time: the shot leaves at the first, the arms are home by the last.
constexpr float kRelease = 0.45f;
constexpr float kLashPeak = 0.57f;
constexpr float kRecovered = 0.85f;
// A beaten boss's colours: washed out toward the water's grey blue.
const Color kDimTint{0.55f, 0.58f, 0.68f, 1.0f};
const Color kNoTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBaseSize = 3.0f;

float Approach(float value, float target, float k) { return value + (target - value) * k; }
float SmoothStep(float t) {
    t = Math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
float Fraction(float t) { return t - std::floor(t); }

}  // namespace

void OctopusPose::SetSize(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Warning("OctopusPose on '{}': size {} is not a positive number, keeping {}", GetGameObject().Name(), value, size);
        return;
    }
    size = value;
}

OctopusPose::Shape OctopusPose::Evaluate(Pose pose, float t) {
    Shape s;
    switch (pose) {
        case Pose::Sleep: {
            const float breath = std::sin(2.0f * Math::Pi * Fraction(t));
            s.lift = -0.55f;
            s.pitch = 6.0f;
            s.swell = 0.035f * breath;
            s.squash = 0.1f;
            s.spread = -28.0f;
            s.eyes = 0.3f;
            break;
        }
        case Pose::WakeUp: {
            // From the sleeping shape to the hover, with a swell and a rise on the way.
            const Shape asleep = Evaluate(Pose::Sleep, 0.0f);
            const float e = SmoothStep(t / 0.85f);
            const float arc = std::sin(Math::Pi * e);
            // Up off the floor in the first third, over the hover, and settling into it.
            s.lift = asleep.lift * (1.0f - SmoothStep(t / 0.5f)) + 0.3f * arc;
            s.pitch = asleep.pitch * (1.0f - e);
            s.swell = 0.14f * std::sin(Math::Pi * Math::Clamp01(t / 0.9f));
            s.squash = asleep.squash * (1.0f - e);
            s.spread = asleep.spread * (1.0f - e) - 22.0f * arc;
            s.eyes = t < 0.35f ? Math::Lerp(asleep.eyes, 1.15f, SmoothStep(t / 0.35f))
                               : Math::Lerp(1.15f, 1.0f, SmoothStep((t - 0.35f) / 0.65f));
            break;
        }
        case Pose::Idle: {
            const float bob = std::sin(2.0f * Math::Pi * Fraction(t));
            s.lift = 0.1f * bob;
            s.pitch = -3.0f * bob;
            s.swell = 0.03f * bob;
            // The arms push down as the body rises: a swimmer's stroke, not a float.
            s.spread = 8.0f * bob;
            break;
        }
        case Pose::Attack: {
            // Rear back and draw in, lash out from the release, settle home.
            float windup = 0.0f, lash = 0.0f;
            if (t < kRelease) {
                windup = SmoothStep(t / kRelease);
            } else if (t < kLashPeak) {
                const float f = (t - kRelease) / (kLashPeak - kRelease);
                const float snap = 1.0f - (1.0f - f) * (1.0f - f);  // fastest at the release: a whip
                windup = 1.0f - snap;
                lash = snap;
            } else {
                lash = 1.0f - SmoothStep((t - kLashPeak) / (kRecovered - kLashPeak));
            }
            s.lunge = -0.35f * windup + 0.7f * lash;
            s.lift = 0.12f * windup - 0.05f * lash;
            s.pitch = -14.0f * windup + 16.0f * lash;
            s.swell = 0.12f * windup - 0.05f * lash;
            s.spread = -25.0f * windup + 18.0f * lash;
            s.eyes = 1.0f + 0.15f * lash;
            break;
        }
        case Pose::Dead: {
            const float e = SmoothStep(t);
            // Down onto the floor, the arms flopping out flat around it.
            s.lift = -0.45f * e;
            s.roll = 24.0f * e;
            s.swell = -0.1f * e;
            s.squash = 0.28f * e;
            s.spread = -45.0f * e;
            s.eyes = 1.0f - e;
            s.dim = e;
            break;
        }
    }
    return s;
}

void OctopusPose::Start() {
    animator = Ref<Animator>(GetGameObject().GetComponentInParent<Animator>());
    Transform& root = GetTransform();
    auto capture = [](Transform& t) { return Part{Ref<GameObject>(&t.GetGameObject()), t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; };
    for (Transform* child : root.Children()) {
        const std::string_view name = child->GetGameObject().Name();
        if (name == "Body") body = capture(*child);
        if (name.starts_with("Arm")) arms.push_back(capture(*child));
    }
    if (GameObject* b = body.object.Get()) {
        const char* eyeNames[2] = {"EyeL", "EyeR"};
        const char* lidNames[2] = {"LidL", "LidR"};
        for (size_t i = 0; i < lids.size(); ++i) {
            Transform* eye = b->GetTransform().Find(eyeNames[i]);
            Transform* lid = b->GetTransform().Find(lidNames[i]);
            if (eye && lid) lids[i] = {Ref<GameObject>(&lid->GetGameObject()), eye->LocalPosition(), lid->LocalPosition()};
        }
        for (MeshRenderer* r : b->GetComponentsInChildren<MeshRenderer>(true)) renderers.emplace_back(r);
    }
    for (const Part& arm : arms)
        if (GameObject* a = arm.object.Get())
            for (MeshRenderer* r : a->GetComponentsInChildren<MeshRenderer>(true)) renderers.emplace_back(r);
    // The body turns about where the arms leave it, so the arms stay attached.
    pivot = !arms.empty() ? arms.front().restPosition : body.restPosition;
    ready = true;
}

void OctopusPose::LateUpdate() {
    if (!ready) return;
    const float dt = Time::DeltaTime();
    int playing = -1;
    if (Animator* a = animator.Get(); a && a->LayerCount() > 0) {
        const AnimatorStateInfo state = a->GetCurrentStateInfo(0);
        for (int p = 0; p < kPoseCount; ++p)
            if (state.nameHash == kStateHash[p]) playing = p;
        if (playing >= 0) clocks[static_cast<size_t>(playing)] = state.normalizedTime;
    }
    // The same blend at any frame rate; the weights never add up past 1, the rest is the built shape.
    const float k = dt > 0.0f ? 1.0f - std::exp(-dt / kBlendTime) : 0.0f;
    float restWeight = 1.0f;
    Shape mix;
    mix.eyes = 0.0f;
    for (int p = 0; p < kPoseCount; ++p) {
        float& w = weights[static_cast<size_t>(p)];
        w = Approach(w, p == playing ? 1.0f : 0.0f, k);
        if (w < 1e-5f) continue;
        const Shape one = Evaluate(static_cast<Pose>(p), clocks[static_cast<size_t>(p)]);
        restWeight -= w;
        mix.lift += w * one.lift;
        mix.lunge += w * one.lunge;
        mix.pitch += w * one.pitch;
        mix.roll += w * one.roll;
        mix.swell += w * one.swell;
        mix.squash += w * one.squash;
        mix.spread += w * one.spread;
        mix.eyes += w * one.eyes;
        mix.dim += w * one.dim;
    }
    mix.eyes += std::max(0.0f, restWeight) * Shape{}.eyes;
    const Shape& s = mix;

    const float u = size / kBaseSize;
    // The arms pitch with the body (a lunge takes them along) but do not keel over with it: a
    // beaten boss lies with its arms spread on the floor, not half of them in the air.
    const Quaternion bodyTurn = Math::Euler(s.pitch, 0.0f, s.roll);
    const Quaternion armTurn = Math::Euler(s.pitch, 0.0f, 0.0f);
    const Vector3 offset = Vector3{0.0f, s.lift, s.lunge} * u;
    auto place = [&](const Part& part, const Quaternion& turn, const Quaternion& extra) -> Transform* {
        GameObject* go = part.object.Get();
        if (!go) return nullptr;
        Transform& t = go->GetTransform();
        t.SetLocalPositionAndRotation(pivot + turn * (part.restPosition - pivot) + offset, turn * part.restRotation * extra);
        return &t;
    };
    if (Transform* t = place(body, bodyTurn, Math::Identity)) {
        const float wide = 1.0f + s.swell + 0.5f * s.squash;
        t->SetLocalScale(body.restScale * Vector3{wide, (1.0f + s.swell) * (1.0f - s.squash), wide});
    }
    const Quaternion spread = Math::Euler(s.spread, 0.0f, 0.0f);
    for (const Part& arm : arms) place(arm, armTurn, spread);
    for (const Lid& lid : lids)
        if (GameObject* go = lid.object.Get()) go->GetTransform().SetLocalPosition(lid.eye + (lid.open - lid.eye) * s.eyes);

    // Colours are only written while they change, so a resting boss leaves its tints to others.
    const float dim = s.dim < 1e-3f ? 0.0f : s.dim;
    if (std::abs(dim - dimWritten) > 1e-3f || (dim == 0.0f && dimWritten != 0.0f)) {
        const Color tint = Math::Lerp(kNoTint, kDimTint, dim);
        for (const Ref<MeshRenderer>& r : renderers)
            if (MeshRenderer* m = r.Get()) m->tint = tint;
        dimWritten = dim;
    }
}

}  // namespace Engine
