#include "engine/render/PersonPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Hip height of Models::Person: the legs swing from there.
constexpr float kLegLength = 0.8f;
constexpr float kStrideDegrees = 28.0f;
constexpr float kArmSwingDegrees = 24.0f;

float Approach(float value, float target, float k) { return value + (target - value) * k; }

constexpr int kVelocity = Animator::StringToHash("Velocity");
constexpr int kHolding = Animator::StringToHash("Holding");
constexpr int kCooking = Animator::StringToHash("Cooking");
constexpr int kIdleCooking = Animator::StringToHash("IdleCooking");
constexpr int kSitting = Animator::StringToHash("Sitting");
constexpr int kEating = Animator::StringToHash("Eating");
// A chair seat is this much below the hip of a standing person.
constexpr float kSeatDrop = 0.35f;

// Controllers without the parameter read as false, without the animator's warning.
bool BoolParameter(const Animator& a, int id) { return a.HasParameter(id) && a.GetBool(id); }

}  // namespace

void PersonPose::Start() {
    animator = Ref<Animator>(GetGameObject().GetComponentInParent<Animator>());
    Transform& root = GetTransform();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Transform* t = root.GetChild(i);
        const std::string& name = t->GetGameObject().Name();
        const int index = static_cast<int>(parts.size());
        if (name == "LegL") legL = index;
        if (name == "LegR") legR = index;
        if (name == "ArmL") armL = index;
        if (name == "ArmR") armR = index;
        if (name == "Head") head = index;
        parts.push_back({Ref<GameObject>(&t->GetGameObject()), t->LocalPosition(), t->LocalRotation()});
    }
    ready = true;
}

void PersonPose::Apply(int index, const Vector3& euler, float lift) const {
    if (index < 0) return;
    const Part& part = parts[static_cast<size_t>(index)];
    GameObject* go = part.object.Get();
    if (!go) return;
    Transform& t = go->GetTransform();
    t.SetLocalRotation(part.restRotation * Math::Euler(euler));
    t.SetLocalPosition(part.restPosition + Vector3{0.0f, lift, 0.0f});
}

void PersonPose::LateUpdate() {
    if (!ready) return;
    const float dt = Time::DeltaTime();
    time += dt;
    float walkTarget = 0.0f, holdTarget = 0.0f, cookTarget = 0.0f, diveTarget = 0.0f, strideTarget = stride;
    float sitTarget = 0.0f, eatTarget = 0.0f;
    if (Animator* a = animator.Get(); a && a->LayerCount() > 0) {
        AnimatorStateInfo state = a->GetCurrentStateInfo(0);
        if (state.IsName("Walk")) {
            walkTarget = 1.0f;
            // One stride per pass of the walk state, so the animator's speed sets the cadence.
            phase = 2.0f * Math::Pi * (state.normalizedTime - std::floor(state.normalizedTime));
            strideTarget = a->HasParameter(kVelocity) ? std::clamp(a->GetFloat(kVelocity), 0.35f, 1.0f) : 1.0f;
        }
        if (state.IsName("Dive")) diveTarget = 1.0f;
        holdTarget = BoolParameter(*a, kHolding) ? 1.0f : 0.0f;
        cookTarget = BoolParameter(*a, kCooking) || BoolParameter(*a, kIdleCooking) ? 1.0f : 0.0f;
        sitTarget = BoolParameter(*a, kSitting) ? 1.0f : 0.0f;
        eatTarget = BoolParameter(*a, kEating) ? 1.0f : 0.0f;
    }
    // The same blend at any frame rate.
    const float k = dt > 0.0f ? 1.0f - std::exp(-dt / kBlendTime) : 0.0f;
    walk = Approach(walk, walkTarget, k);
    hold = Approach(hold, holdTarget, k);
    cook = Approach(cook, cookTarget, k);
    dive = Approach(dive, diveTarget, k);
    stride = Approach(stride, strideTarget, k);
    sit = Approach(sit, sitTarget, k);
    eat = Approach(eat, eatTarget, k);

    const float swing = std::sin(phase) * walk * stride;
    const float legAngle = kStrideDegrees * swing;
    // Arms hang free only as far as holding, chopping and diving leave them.
    const float free = std::max(0.0f, 1.0f - hold - dive);
    const float armSwing = kArmSwingDegrees * swing * free;
    const float reach = -70.0f * hold;
    const float up = -165.0f * dive;
    const float chop = cook * (1.0f - hold) * (-45.0f + 25.0f * std::sin(time * 12.0f));
    // A bite about every second and a half: up to the mouth, a pause, back down.
    const float bite = eat * (1.0f - hold) * (-60.0f - 50.0f * std::max(0.0f, std::sin(time * 4.2f)));
    const float seated = -90.0f * sit;
    // A leg swung out is shorter in height: lower the whole body by that much so the feet stay
    // down; at rest a slow breath and nod.
    const float drop = -kLegLength * (1.0f - std::cos(Math::Deg2Rad * legAngle)) * (1.0f - sit) - kSeatDrop * sit;
    const float breath = 0.006f * std::sin(time * 2.2f) * (1.0f - walk);
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        Vector3 euler{0.0f};
        float lift = drop;
        if (i == legL) euler.x = legAngle + seated;
        if (i == legR) euler.x = -legAngle + seated;
        if (i == armL) euler.x = -armSwing + reach + up;
        if (i == armR) euler.x = armSwing + reach + up + chop + bite;
        if (i == head) {
            euler.x = 2.0f * std::sin(time * 2.2f) * (1.0f - walk);
            lift += breath;
        }
        Apply(i, euler, lift);
    }
}

}  // namespace Engine
