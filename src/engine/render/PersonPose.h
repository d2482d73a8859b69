#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

class Animator;
class GameObject;

// Poses the low-poly person (Models::Person) from the Animator on it or above it: legs and arms
// swing through the "Walk" state's cycle with the body lowered so the feet stay on the ground,
// arms reach forward while "Holding", the right arm chops while "Cooking" or "IdleCooking", arms
// go up in a "Dive", the legs swing forward and the body drops onto a seat while "Sitting", the
// right hand goes to the mouth and back while "Eating", and a slow breath shows at rest. Each pose blends in and out over about a
// tenth of a second, so a change of state reads as a movement rather than a snap. Without an
// animator (or without those states and parameters) the person only breathes.
class PersonPose : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    // How much of each pose shows now, 0..1.
    float WalkWeight() const { return walk; }
    float HoldWeight() const { return hold; }
    float CookWeight() const { return cook; }
    float DiveWeight() const { return dive; }
    float SitWeight() const { return sit; }
    float EatWeight() const { return eat; }

    // Blend time constant, seconds: 63 % of a change shows after it.
    static constexpr float kBlendTime = 0.1f;

private:
    struct Part {
        Ref<GameObject> object;
        Vector3 restPosition{0.0f};
        Quaternion restRotation = Math::Identity;
    };
    void Apply(int part, const Vector3& euler, float lift) const;

    Ref<Animator> animator;
    // Every part hangs straight under the person, so lowering them all lowers the body.
    std::vector<Part> parts;
    int legL = -1, legR = -1, armL = -1, armR = -1, head = -1;
    bool ready = false;
    float walk = 0.0f, hold = 0.0f, cook = 0.0f, dive = 0.0f, sit = 0.0f, eat = 0.0f;
    float stride = 0.0f, phase = 0.0f, time = 0.0f;
};

}  // namespace Engine
