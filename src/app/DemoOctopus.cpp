#include "app/DemoOctopus.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/OctopusModel.h"

#include <array>
#include <memory>
#include <string>

namespace App {

using namespace Engine;

namespace {

std::shared_ptr<const AnimatorController> BodyGraph() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "DemoOctoBody";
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

std::shared_ptr<const AnimatorController> TentacleGraph() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "DemoOctoTentacle";
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    c->parameters = {{"TentacleAnim", T::Int}, {"ChangeTentacle", T::Trigger}, {"TentacleSpeed", T::Float, 1.0f},
                     {"DeadTentacle", T::Trigger}};
    AnimatorLayer base;
    base.name = "Base";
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

// Plays the fight on the graphs as the boss's logic would, on a fixed timetable of game time.
class OctopusShow : public Component {
public:
    Animator* body = nullptr;
    std::array<Animator*, 8> arms{};

    void Start() override { Sleep(); }
    void Update() override {
        const float before = clock;
        clock += Time::DeltaTime();
        auto passed = [&](float at) { return before < at && clock >= at; };
        if (passed(kWake)) {
            body->SetTrigger("WakeUpTrigger");
            Arms(1.0f);
        }
        if (passed(kFirstSwing) || passed(kSecondSwing)) body->SetTrigger("AttackTrigger");
        if (passed(kBeaten)) {
            body->SetTrigger("DeadTrigger");
            for (Animator* a : arms) a->SetTrigger("DeadTentacle");
        }
        if (clock >= kAgain) {
            clock = 0.0f;
            Sleep();
        }
    }

private:
    // Seconds into the loop.
    static constexpr float kWake = 3.0f;
    static constexpr float kFirstSwing = 6.0f;
    static constexpr float kSecondSwing = 7.2f;
    static constexpr float kBeaten = 9.5f;
    static constexpr float kAgain = 14.0f;

    void Sleep() {
        body->Play("Sleep");
        Arms(0.2f);
    }
    void Arms(float speed) {
        for (size_t i = 0; i < arms.size(); ++i) {
            arms[i]->SetInteger("TentacleAnim", static_cast<int>(i % 4));
            arms[i]->SetTrigger("ChangeTentacle");
            arms[i]->SetFloat("TentacleSpeed", speed);
        }
    }

    float clock = 0.0f;
};

}  // namespace

void AddDemoOctopus(World& world, const Vector3& position, float rotationY, float size) {
    GameObject* boss = world.CreateGameObject("Octopus");
    boss->GetTransform().SetPosition(position);
    boss->GetTransform().SetEulerAngles({0.0f, rotationY, 0.0f});
    GameObject* model = world.CreateGameObject("Model", &boss->GetTransform());
    Models::Octopus(*model, {0.88f, 0.36f, 0.52f, 1.0f}, size);
    auto* show = boss->AddComponent<OctopusShow>();
    show->body = model->AddComponent<Animator>(BodyGraph());
    const auto tentacle = TentacleGraph();
    for (size_t i = 0; i < show->arms.size(); ++i)
        show->arms[i] = model->GetTransform().Find("Arm" + std::to_string(i))->GetGameObject().AddComponent<Animator>(tentacle);
}

}  // namespace App
