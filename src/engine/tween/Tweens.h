#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

#include <functional>

namespace Engine {

class GameObject;
class Transform;

// How a rotation tween turns: the shortest way to the end rotation, or through the Euler angles
// as given, so that 720 degrees about Y spins twice.
enum class RotateMode { Fast, FastBeyond360 };

// The usual tweens. Transform tweens are bound to the transform's object (they die with it) and
// run in that object's world; getter and setter tweens run in the current world and are unbound
// unless SetLink is called. Every tween starts from the value it finds when it starts playing
// (after its delay), and eases with OutQuad unless told otherwise.
namespace Tweens {

Tween Move(Transform& transform, const Vector3& end, float duration);
Tween LocalMove(Transform& transform, const Vector3& end, float duration);
// Moves to `end` along the straight line (eased) while `numJumps` arcs, each `jumpPower` high
// above the line, lift it and bring it back.
Tween Jump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration);
Tween LocalJump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration);
Tween Scale(Transform& transform, const Vector3& end, float duration);
Tween Scale(Transform& transform, float end, float duration);
// Swings the local scale toward start + punch and back, `vibrato` swings through the start over the
// duration, each smaller than the last; `elasticity` 0..1 is how far the swings go past the start
// on the other side. Ends at the start scale.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, const Quaternion& end, float duration);
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);
// Turns the forward axis toward the world point (as seen from where the tween starts).
Tween LookAt(Transform& transform, const Vector3& worldPoint, float duration, const Vector3& up = Math::Up);

// Getter and setter tweens in the current world (none, with an error line, without a world).
TweenSystem* CurrentSystem();

template <class Get, class Set, class T>
Tween To(Get&& getter, Set&& setter, const T& end, float duration) {
    TweenSystem* s = CurrentSystem();
    return s ? s->To(std::forward<Get>(getter), std::forward<Set>(setter), end, duration) : Tween{};
}
Tween ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end, float duration);
// Only the alpha channel; the colour channels are left to whoever else sets them.
Tween Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha, float duration);
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
Sequence CreateSequence();
// Kills (or completes) every tween bound to the object; returns how many.
int Kill(GameObject& target, bool complete = false);
// Only the object's tweens that drive one of `channels`, e.g. a new flight replacing the old one
// while the pop-in scale goes on:
//   Tweens::Kill(item, TweenChannel::Position | TweenChannel::Rotation);
int Kill(GameObject& target, TweenChannel channels, bool complete = false);

}  // namespace Tweens
}  // namespace Engine
