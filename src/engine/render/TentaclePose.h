#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <vector>

namespace Engine {

class Animator;
class GameObject;

// Curls one arm of the octopus boss (Models::Octopus) from the Animator on the arm itself. The
// arm is a chain of nested joints ("Joint0" under the arm, "Joint1" under that, and so on), and
// each of the looping states "Wave0".."Wave3" sends its own wave out along the chain: its own
// rhythm, reach and lean, a whole number of cycles per pass of the state, so the animator's speed
// sets the pace (at 0.2, a dozing boss, the arm moves a fifth as fast as at 1). "Dead" lets the
// arm go limp and droop over the state's first pass and holds it there. The arm's phase keeps two
// arms in the same wave from moving in step. Each pose blends in and out over about a tenth of a
// second; without an animator, or in any other state, the arm rests in its built shape. Only the
// joints move: the arm object itself belongs to the body's pose.
//   arm->AddComponent<TentaclePose>()->SetPhase(0.38f);
class TentaclePose : public Component {
public:
    static constexpr int kWaveCount = 4;
    // Blend time constant, seconds: 63 % of a change shows after it.
    static constexpr float kBlendTime = 0.1f;

    // This arm's offset in its waves, in cycles (only the fraction counts).
    void SetPhase(float cycles);
    float Phase() const { return phase; }

    // How much of each pose shows now, 0..1.
    float WaveWeight(int wave) const;
    float DeadWeight() const { return dead; }
    // The joints found at start, root first.
    int JointCount() const { return static_cast<int>(joints.size()); }

    void Start() override;
    void LateUpdate() override;

private:
    struct Joint {
        Ref<GameObject> object;
        Quaternion restRotation = Math::Identity;
    };

    Ref<Animator> animator;
    std::vector<Joint> joints;
    std::array<float, kWaveCount> weights{};
    // Normalised time each wave last played at: a wave that is fading out keeps its last shape.
    std::array<float, kWaveCount> clocks{};
    float dead = 0.0f;
    float deadTime = 0.0f;
    float phase = 0.0f;
    bool ready = false;
};

}  // namespace Engine
