#pragma once

// The octopus boss as the sea builds it: the model under a "Model" object, the body graph on it
// and a tentacle graph on every arm, with the state names and parameters the boss's logic drives.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/OctopusModel.h"
#include "support/TestWorld.h"

#include <array>
#include <memory>
#include <string>

namespace OctopusTest {

using namespace Engine;

inline std::shared_ptr<const AnimatorController> BodyGraph() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "OctoBody";
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    c->parameters = {{"WakeUpTrigger", T::Trigger}, {"AttackTrigger", T::Trigger}, {"DeadTrigger", T::Trigger},
                     {"AttackAnimScaler", T::Float, 1.0f}};
    AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Sleep";
    base.states = {
        AnimatorState{"Sleep", 3.0f, 1.0f, "", true, {}, {{"WakeUp", {{"WakeUpTrigger", M::If}}}}},
        AnimatorState{"WakeUp", 1.5f, 1.0f, "", false, {}, {{"Idle", {}, true, 1.0f}}},
        AnimatorState{"Idle", 2.0f, 1.0f, "", true, {}, {{"Attack", {{"AttackTrigger", M::If}}}}},
        AnimatorState{"Attack", 1.0f, 1.0f, "AttackAnimScaler", false, {}, {{"Idle", {}, true, 1.0f}}},
        AnimatorState{"Dead", 2.0f, 1.0f, "", false, {}, {}},
    };
    base.anyStateTransitions = {{"Dead", {{"DeadTrigger", M::If}}}};
    c->layers = {base};
    return c;
}

inline std::shared_ptr<const AnimatorController> TentacleGraph() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "OctoTentacle";
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    c->parameters = {{"TentacleAnim", T::Int}, {"ChangeTentacle", T::Trigger}, {"TentacleSpeed", T::Float, 1.0f},
                     {"DeadTentacle", T::Trigger}};
    AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Wave0";
    for (int i = 0; i < 4; ++i) {
        const std::string wave = "Wave" + std::to_string(i);
        base.states.push_back(AnimatorState{wave, 2.0f, 1.0f, "TentacleSpeed", true, {}, {}});
        base.anyStateTransitions.push_back(
            {wave, {{"ChangeTentacle", M::If}, {"TentacleAnim", M::Equals, static_cast<float>(i)}}, false, 1.0f, true});
    }
    base.states.push_back(AnimatorState{"Dead", 1.5f, 1.0f, "", false, {}, {}});
    base.anyStateTransitions.push_back({"Dead", {{"DeadTentacle", M::If}}});
    c->layers = {base};
    return c;
}

// A graph that knows none of the octopus's states.
inline std::shared_ptr<const AnimatorController> ForeignGraph() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Foreign";
    AnimatorLayer base;
    base.name = "Base";
    base.states = {AnimatorState{"Swim", 1.0f, 1.0f, "", true, {}, {}}};
    c->layers = {base};
    return c;
}

struct Boss {
    GameObject* root = nullptr;   // the boss object
    GameObject* model = nullptr;  // "Model", where the look-at rig turns it
    Animator* body = nullptr;
    std::array<Animator*, 8> arms{};

    Transform& Part(const char* path) const { return *model->GetTransform().Find(path); }
    Transform& Arm(int i) const { return Part(("Arm" + std::to_string(i)).c_str()); }
    // The last joint of an arm, and the point at the end of its segment.
    Transform& Tip(int i) const { return *Arm(i).Find("Joint0/Joint1/Joint2/Joint3"); }
    // The tentacle graphs as the boss's logic sets them: the arm's wave, and its speed.
    void Waves(int wave, float speed = 1.0f) const {
        for (Animator* a : arms) {
            a->SetInteger("TentacleAnim", wave);
            a->SetTrigger("ChangeTentacle");
            a->SetFloat("TentacleSpeed", speed);
        }
    }
};

// Animators are added before the poses start (on the first step), as the boss's template does.
inline Boss MakeBoss(TestSupport::TestWorld& tw, float size = 3.0f,
                     std::shared_ptr<const AnimatorController> bodyGraph = BodyGraph(),
                     std::shared_ptr<const AnimatorController> armGraph = TentacleGraph()) {
    Boss b;
    b.root = tw.Create("OctoBoss");
    b.model = tw.Create("Model", &b.root->GetTransform());
    Models::Octopus(*b.model, {0.85f, 0.35f, 0.55f, 1.0f}, size);
    if (bodyGraph) b.body = b.model->AddComponent<Animator>(bodyGraph);
    for (int i = 0; i < 8; ++i)
        if (armGraph) b.arms[static_cast<size_t>(i)] = b.Arm(i).GetGameObject().AddComponent<Animator>(armGraph);
    return b;
}

}  // namespace OctopusTest
