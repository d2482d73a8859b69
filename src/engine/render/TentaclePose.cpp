#include "engine/render/TentaclePose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <string_view>

namespace Engine {

namespace {

// A wave along the arm: `cycles` whole cycles per pass of the state, a curl (up and down) and a
// sweep (side to side) in degrees at the tip, `lag` radians later at each joint further out so
// the wave travels toward the tip, the sweep `offset` radians after the curl (a quarter turn
// makes the tip circle), and a steady lean of the whole arm (negative lifts it).
struct Wave {
    int cycles;
    float curl;
    float sweep;
    float lag;
    float offset;
    float lean;
};

constexpr Wave kWaves[TentaclePose::kWaveCount] = {
    {1, 12.0f, 10.0f, 0.8f, 1.57f, 0.0f},   // slow rolling circles
    {2, 6.0f, 16.0f, 0.5f, 0.0f, 0.0f},     // wide sweeps to and fro
    {1, 18.0f, 5.0f, 1.2f, 3.14f, -8.0f},   // deep curls with the tip held up
    {3, 9.0f, 8.0f, 1.6f, 1.05f, 4.0f},     // a quick ripple, hanging lower
};

constexpr int kWaveHash[TentaclePose::kWaveCount] = {Animator::StringToHash("Wave0"), Animator::StringToHash("Wave1"),
                                                    Animator::StringToHash("Wave2"), Animator::StringToHash("Wave3")};
constexpr int kDeadHash = Animator::StringToHash("Dead");

// How far each joint sags when the arm goes limp, root to tip, degrees (down is positive).
constexpr float kDroop[] = {5.0f, 8.0f, 14.0f, 22.0f};
constexpr int kDroopCount = static_cast<int>(sizeof(kDroop) / sizeof(kDroop[0]));
// A chain longer than this is not an arm.
constexpr int kMaxJoints = 16;

float Approach(float value, float target, float k) { return value + (target - value) * k; }
float SmoothStep(float t) {
    t = Math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void TentaclePose::SetPhase(float cycles) {
    phase = std::isfinite(cycles) ? cycles - std::floor(cycles) : 0.0f;
}

float TentaclePose::WaveWeight(int wave) const {
    return wave >= 0 && wave < kWaveCount ? weights[static_cast<size_t>(wave)] : 0.0f;
}

void TentaclePose::Start() {
    // Only the arm's own animator: the body's graph above it knows no waves.
    animator = Ref<Animator>(GetGameObject().GetComponent<Animator>());
    const Transform* at = &GetTransform();
    while (static_cast<int>(joints.size()) < kMaxJoints) {
        const Transform* next = nullptr;
        for (const Transform* child : at->Children())
            if (std::string_view(child->GetGameObject().Name()).starts_with("Joint")) {
                next = child;
                break;
            }
        if (!next) break;
        joints.push_back({Ref<GameObject>(&next->GetGameObject()), next->LocalRotation()});
        at = next;
    }
    ready = true;
}

void TentaclePose::LateUpdate() {
    if (!ready || joints.empty()) return;
    const float dt = Time::DeltaTime();
    int playing = -1;
    bool limp = false;
    if (Animator* a = animator.Get(); a && a->LayerCount() > 0) {
        const AnimatorStateInfo state = a->GetCurrentStateInfo(0);
        for (int w = 0; w < kWaveCount; ++w)
            if (state.nameHash == kWaveHash[w]) playing = w;
        if (playing >= 0) clocks[static_cast<size_t>(playing)] = state.normalizedTime;
        if (state.nameHash == kDeadHash) {
            limp = true;
            deadTime = state.normalizedTime;
        }
    }
    // The same blend at any frame rate.
    const float k = dt > 0.0f ? 1.0f - std::exp(-dt / kBlendTime) : 0.0f;
    for (int w = 0; w < kWaveCount; ++w) weights[static_cast<size_t>(w)] = Approach(weights[static_cast<size_t>(w)], w == playing ? 1.0f : 0.0f, k);
    dead = Approach(dead, limp ? 1.0f : 0.0f, k);
    const float sag = dead * SmoothStep(deadTime);

    const int count = static_cast<int>(joints.size());
    for (int j = 0; j < count; ++j) {
        // The tip moves most; the root only starts the wave.
        const float reach = count > 1 ? 0.45f + 0.55f * static_cast<float>(j) / static_cast<float>(count - 1) : 1.0f;
        float pitch = 0.0f, yaw = 0.0f;
        for (int w = 0; w < kWaveCount; ++w) {
            const float weight = weights[static_cast<size_t>(w)];
            if (weight < 1e-4f) continue;
            const Wave& wave = kWaves[w];
            const float clock = clocks[static_cast<size_t>(w)];
            // Whole cycles per pass: the loop closes without a jump.
            const float cycle = static_cast<float>(wave.cycles) * (clock - std::floor(clock)) + phase;
            const float angle = 2.0f * Math::Pi * cycle - wave.lag * static_cast<float>(j);
            pitch += weight * reach * (wave.lean + wave.curl * std::sin(angle));
            yaw += weight * reach * wave.sweep * std::sin(angle + wave.offset);
        }
        // Limp: each joint sags a little further, and the arm falls slightly to its own side.
        pitch += sag * kDroop[j < kDroopCount ? j : kDroopCount - 1];
        yaw += sag * (phase - 0.5f) * 12.0f;
        GameObject* go = joints[static_cast<size_t>(j)].object.Get();
        if (!go) continue;
        go->GetTransform().SetLocalRotation(joints[static_cast<size_t>(j)].restRotation * Math::Euler(pitch, yaw, 0.0f));
    }
}

}  // namespace Engine
