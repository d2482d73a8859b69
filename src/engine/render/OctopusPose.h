#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <vector>

namespace Engine {

class Animator;
class GameObject;
class MeshRenderer;

// Poses the octopus boss (Models::Octopus) from the body graph's layer 0 on the Animator on its
// object or above it. It moves, turns and scales the model's "Body" and its "Arm0".."Arm7" groups
// and slides the lids; it never touches its own object, which the boss's look-at rig turns toward
// the diver. The states, each keyed to the state's normalised time so the animator's speed paces
// it:
//   "Sleep"  (looping) lying low with the arms spread on the floor, one slow breath per pass,
//            eyes half shut
//   "WakeUp" (one pass) rises from that, swells up and opens its eyes wide, settling into the hover
//   "Idle"   (looping) awake, bobbing once per pass with the arms pumping against it
//   "Attack" (one pass) rears back and draws in until 0.45, lashes forward from 0.45 (the lunge
//            peaks soon after), and is back in the hover by 0.85
//   "Dead"   (held) deflates, sinks and keels over as its eyes close and its colours dim
// Each pose blends in and out over about a tenth of a second, so a change of state reads as a
// movement rather than a snap. Without an animator, or in any other state, the model rests in the
// shape it was built in.
class OctopusPose : public Component {
public:
    enum class Pose { Sleep, WakeUp, Idle, Attack, Dead };
    static constexpr int kPoseCount = 5;
    // Blend time constant, seconds: 63 % of a change shows after it.
    static constexpr float kBlendTime = 0.1f;

    // The model's size across, metres (as given to Models::Octopus): the moves scale with it.
    void SetSize(float size);
    float Size() const { return size; }
    // How much of a pose shows now, 0..1.
    float Weight(Pose pose) const { return weights[static_cast<size_t>(pose)]; }

    void Start() override;
    void LateUpdate() override;

private:
    // A pose as numbers; all zero (eyes 1) is the built shape.
    struct Shape {
        float lift = 0.0f;    // up, in 3 m-boss metres
        float lunge = 0.0f;   // forward, in 3 m-boss metres
        float pitch = 0.0f;   // degrees, positive tips the face down and forward
        float roll = 0.0f;    // degrees about the facing axis: keeling over onto one side
        float swell = 0.0f;   // added to the body's scale
        float squash = 0.0f;  // taken off the body's height, given half to its width
        float spread = 0.0f;  // degrees each arm turns at its root, negative lifts it out
        float eyes = 1.0f;    // 0 shut, 1 as built (wide awake)
        float dim = 0.0f;     // 0 bright, 1 the faded colours of a beaten boss
    };
    static Shape Evaluate(Pose pose, float normalizedTime);

    struct Part {
        Ref<GameObject> object;
        Vector3 restPosition{0.0f};
        Quaternion restRotation = Math::Identity;
        Vector3 restScale{1.0f};
    };
    struct Lid {
        Ref<GameObject> object;
        Vector3 eye{0.0f};  // the eye's centre: where the shut lid sits
        Vector3 open{0.0f};
    };

    Ref<Animator> animator;
    Part body;
    std::vector<Part> arms;
    std::array<Lid, 2> lids;
    std::vector<Ref<MeshRenderer>> renderers;
    Vector3 pivot{0.0f};  // the body turns about the arms' roots
    std::array<float, kPoseCount> weights{};
    // Normalised time each pose last played at: a pose fading out keeps its last shape.
    std::array<float, kPoseCount> clocks{};
    float size = 3.0f;
    float dimWritten = 0.0f;
    bool ready = false;
};

}  // namespace Engine
