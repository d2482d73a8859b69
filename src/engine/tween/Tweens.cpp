/*
 * Builds the ready-made tweens and hands them to a TweenSystem, which plays them. Transform
 * shortcuts make a node, either one of the three special ones here or a ValueTweenNode over a
 * getter and a setter, and pass it through Bound, which ties it to the object and adds it in that
 * object's world. A node reads its start in Capture and writes the transform in Evaluate. The
 * other tweens go through CurrentSystem and come back empty when no world is running.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTweenNode.h"

#include <cmath>

namespace Engine::Tweens {
namespace {

using TweenInternal::TweenNode;
using TweenInternal::ValueTweenNode;

// Position along the straight line plus the height of the current arc.
class JumpNode final : public TweenNode {
public:
    JumpNode(Transform& transform, const Vector3& end, float power, int jumps, bool local)
        : transform(transform), to(end), power(power), jumps(jumps), local(local) {}

protected:
    void Capture() override {
        from = local ? transform.LocalPosition() : transform.Position();
        // For a relative tween `to` holds an offset until here: start (1, 0, 0) with offset (5, 0,
        // 0) ends at (6, 0, 0). A second Capture would add the start again.
        if (relative) to += from;
    }
    void Evaluate(float eased, float linear, int increments) override {
        Vector3 p = from * (1.0f - eased) + to * eased;
        // Each increment shifts the path by one full start-to-end distance: from 0 to 10 with 2
        // increments, halfway gives 5 + 20 = 25.
        if (increments > 0) p += (to - from) * static_cast<float>(increments);
        // Each jump is a parabola over its share of the time: 0 at its ends, `power` at its middle.
        float f = linear * static_cast<float>(jumps);
        // Only the fraction counts, so every arc starts from 0 again. With 2 jumps, linear 0.25
        // gives f = 0.5 and the full height; linear 1 gives f = 2, phase 0 and no lift, so the
        // move lands on its end.
        float phase = f - std::floor(f);
        // The arc follows the linear time, not the eased one, so all jumps last equally long
        // whatever the ease. The factor 4 makes the peak 1, as phase * (1 - phase) is 0.25 at most
        // between 0 and 1.
        p.y += power * 4.0f * phase * (1.0f - phase);
        if (local)
            transform.SetLocalPosition(p);
        else
            transform.SetPosition(p);
    }

private:
    // Not owned. The reference stays usable because Bound links the node to the transform's
    // object, and the tween dies with that object.
    Transform& transform;
    Vector3 from{0.0f};
    Vector3 to;
    float power;
    int jumps;
    bool local;
};

// A decaying swing of the local scale around where it started.
class PunchScaleNode final : public TweenNode {
public:
    PunchScaleNode(Transform& transform, const Vector3& punch, int vibrato, float elasticity)
        : transform(transform), punch(punch), vibrato(vibrato), elasticity(elasticity) {}

protected:
    void Capture() override { from = transform.LocalScale(); }
    void Evaluate(float eased, float /*linear*/, int /*increments*/) override {
        // With vibrato 2, eased 0.25 gives wave 1 and start + 0.75 * punch; eased 0.75 gives wave
        // -1 and start - 0.25 * elasticity * punch.
        float wave = std::sin(Math::Pi * static_cast<float>(vibrato) * eased);
        if (wave < 0.0f) wave *= elasticity;
        // The factor 1 - eased shrinks the swings and is 0 at the end, which removes the sine's
        // rounding error and restores the start scale.
        transform.SetLocalScale(from + punch * ((1.0f - eased) * wave));
    }

private:
    Transform& transform;
    Vector3 punch;
    Vector3 from{1.0f};
    int vibrato;
    float elasticity;
};

// Turns toward a point; the end rotation is decided where the tween starts.
class LookAtNode final : public TweenNode {
public:
    LookAtNode(Transform& transform, const Vector3& point, const Vector3& up)
        : transform(transform), point(point), up(up) {}

protected:
    void Capture() override {
        from = transform.Rotation();
        Vector3 dir = point - transform.Position();
        // A point closer than about 0.00001 units gives no usable direction, so the tween keeps
        // the rotation it started with.
        to = Math::SqrMagnitude(dir) > 1e-10f ? Math::LookRotation(dir, up) : from;
    }
    void Evaluate(float eased, float /*linear*/, int /*increments*/) override {
        // From 1 upward the exact end rotation is set, so an ease that overshoots does not turn
        // past it; values below 0 still extrapolate backward.
        transform.SetRotation(eased >= 1.0f ? to : Math::SlerpUnclamped(from, to, eased));
    }

private:
    Transform& transform;
    Vector3 point;
    Vector3 up;
    Quaternion from = Math::Identity;
    Quaternion to = Math::Identity;
};

// Shortcut tweens are bound to the object whose transform they move.
Tween Bound(Transform& transform, std::shared_ptr<TweenNode> node, float duration, TweenChannel channel) {
    GameObject& go = transform.GetGameObject();
    // The channel and link are filled in before Add, because the node is moved away there. The
    // channel is what lets Kill pick out some of an object's tweens.
    node->channel = channel;
    node->linked = true;
    node->link = Ref<GameObject>(&go);
    return go.GetWorld().GetSystem<TweenSystem>().Add(std::move(node), duration);
}

// Callers name T; the lambda types are deduced and become std::function inside the node.
template <class T, class Get, class Set>
Tween BoundValue(Transform& transform, Get getter, Set setter, const T& end, float duration, TweenChannel channel) {
    return Bound(transform, std::make_shared<ValueTweenNode<T>>(getter, setter, end), duration, channel);
}

}  // namespace

Tween Move(Transform& transform, const Vector3& end, float duration) {
    // The lambdas outlive this call, so they copy a pointer to the transform instead of referring
    // to a local.
    Transform* t = &transform;
    return BoundValue<Vector3>(
        transform, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration,
        TweenChannel::Position);
}

// Shares the Position channel with Move and the jumps, so killing that channel stops world and
// local moves alike.
Tween LocalMove(Transform& transform, const Vector3& end, float duration) {
    Transform* t = &transform;
    return BoundValue<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end,
        duration, TweenChannel::Position);
}

namespace {
Tween MakeJump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration, bool local) {
    // Zero jumps would keep the phase at 0 and give no arc at all.
    if (numJumps < 1) {
        Log::Warning("Tween Jump: {} is not a number of jumps; using 1", numJumps);
        numJumps = 1;
    }
    // An infinite height times the zero lift at an arc's ends would be NaN and end up in the
    // position.
    if (!std::isfinite(jumpPower)) {
        Log::Warning("Tween Jump: the jump height is not a number; using 0");
        jumpPower = 0.0f;
    }
    return Bound(transform, std::make_shared<JumpNode>(transform, end, jumpPower, numJumps, local), duration,
                 TweenChannel::Position);
}
}  // namespace

Tween Jump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return MakeJump(transform, end, jumpPower, numJumps, duration, false);
}

Tween LocalJump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return MakeJump(transform, end, jumpPower, numJumps, duration, true);
}

Tween Scale(Transform& transform, const Vector3& end, float duration) {
    Transform* t = &transform;
    return BoundValue<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration,
        TweenChannel::Scale);
}

// Uniform scale: 2 becomes (2, 2, 2).
Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3{end}, duration); }

Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // With 0 the sine would stay at zero and nothing would swing; a negative count would start the
    // swing against `punch`.
    if (vibrato < 1) {
        Log::Warning("Tween PunchScale: vibrato {} is below 1; using 1", vibrato);
        vibrato = 1;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is caught too.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        Log::Warning("Tween PunchScale: elasticity {} is outside 0..1; clamping it", elasticity);
        // 1.5 becomes 1 and -0.2 becomes 0, while NaN and both infinities become 1.
        elasticity = std::isfinite(elasticity) ? Math::Clamp01(elasticity) : 1.0f;
    }
    return Bound(transform, std::make_shared<PunchScaleNode>(transform, punch, vibrato, elasticity), duration,
                 TweenChannel::Scale);
}

Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    // Tweens the three angles as plain numbers: from 0 to 720 about Y, halfway sets 360. As a
    // quaternion, 720 degrees is the same rotation as 0, so the turns would be lost.
    if (mode == RotateMode::FastBeyond360)
        return BoundValue<Vector3>(
            transform, [t] { return t->EulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); },
            eulerDegrees, duration, TweenChannel::Rotation);
    // Math::Euler yields a quaternion, so this picks the overload below and does not recurse.
    return Rotate(transform, Math::Euler(eulerDegrees), duration);
}

Tween Rotate(Transform& transform, const Quaternion& end, float duration) {
    Transform* t = &transform;
    return BoundValue<Quaternion>(
        transform, [t] { return t->Rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, end, duration,
        TweenChannel::Rotation);
}

Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    // Same choice as in Rotate, but on the angles relative to the parent.
    if (mode == RotateMode::FastBeyond360)
        return BoundValue<Vector3>(
            transform, [t] { return t->LocalEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); },
            eulerDegrees, duration, TweenChannel::Rotation);
    return LocalRotate(transform, Math::Euler(eulerDegrees), duration);
}

Tween LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    Transform* t = &transform;
    return BoundValue<Quaternion>(
        transform, [t] { return t->LocalRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, end,
        duration, TweenChannel::Rotation);
}

Tween LookAt(Transform& transform, const Vector3& worldPoint, float duration, const Vector3& up) {
    return Bound(transform, std::make_shared<LookAtNode>(transform, worldPoint, up), duration, TweenChannel::Rotation);
}

// Callers must handle the null result; those here answer it with an empty Tween or Sequence.
TweenSystem* CurrentSystem() {
    World* w = World::Current();
    if (!w) {
        Log::Error("Tween: there is no running world to play it in");
        return nullptr;
    }
    return &w->GetSystem<TweenSystem>();
}

Tween ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
              float duration) {
    // The functions are passed on unwrapped, so an empty one is still seen as empty by the check
    // in TweenSystem::To.
    return To(std::move(getter), std::move(setter), end, duration);
}

Tween Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha, float duration) {
    // Checked here because the lambdas below are never empty themselves, so the check in
    // TweenSystem::To could not notice a missing accessor.
    if (!getter || !setter) {
        Log::Error("Tween Fade: a getter and a setter are needed");
        return {};
    }
    auto readAlpha = [getter] { return getter().a; };
    // Reads the colour afresh at each step, so another tween may change red, green and blue
    // meanwhile: (1, 0, 0, 1) with alpha 0.5 is written as (1, 0, 0, 0.5).
    auto writeAlpha = [getter, setter](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To(readAlpha, writeAlpha, alpha, duration);
}

Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenSystem* s = CurrentSystem();
    return s ? s->Float(from, to, duration, std::move(onUpdate)) : Tween{};
}

Sequence CreateSequence() {
    TweenSystem* s = CurrentSystem();
    return s ? s->CreateSequence() : Sequence{};
}

int Kill(GameObject& target, bool complete) { return Kill(target, TweenChannel::All, complete); }

int Kill(GameObject& target, TweenChannel channels, bool complete) {
    // Looks in the target's own world, not the current one; without a TweenSystem there is nothing
    // to kill and the count is 0.
    TweenSystem* s = target.GetWorld().FindSystem<TweenSystem>();
    return s ? s->Kill(&target, channels, complete) : 0;
}

}  // namespace Engine::Tweens
