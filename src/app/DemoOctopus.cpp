/*
 * Builds an octopus for the demo scene and loops it through sleeping, waking, two attacks and
 * defeat. AddDemoOctopus creates the model and its nine animators, one for the body and eight for
 * the arms, and hands them to a component that fires their triggers from a clock of summed frame
 * deltas.
 */
#include "app/DemoOctopus.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/OctopusModel.h"
#include "game/sea/boss/OctoBossTemplateSO.h"

#include <array>
#include <memory>
#include <string>

namespace App {

using namespace Engine;

namespace {

// Plays the fight on the graphs as the boss's logic would, on a fixed timetable of game time.
class OctopusShow : public Component {
public:
    Animator* body = nullptr;
    std::array<Animator*, 8> arms{};

    void Start() override { Sleep(); }
    void Update() override {
        const float before = clock;
        clock += Time::DeltaTime();
        // True only in the frame that crosses the given time: going from 2.99 to 3.01 passes 3.0,
        // and the next frame, starting at 3.01, does not. A long frame can cross several times at
        // once, and each still fires.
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
        // Restarting at exactly 0 drops the overshoot, so each cue can be crossed again in the
        // next loop.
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
            // Four variants over eight arms: arms 0 and 4 share variant 0, arms 3 and 7 share
            // variant 3.
            arms[i]->SetInteger("TentacleAnim", static_cast<int>(i % 4));
            arms[i]->SetTrigger("ChangeTentacle");
            arms[i]->SetFloat("TentacleSpeed", speed);
        }
    }

    float clock = 0.0f;
};

}  // namespace

void AddDemoOctopus(World& world, const Vector3& position, float rotationY, float size,
                    const Content::Scripts::Sea::Boss::OctoBossTemplateSO& look) {
    GameObject* boss = world.CreateGameObject("Octopus");
    boss->GetTransform().SetPosition(position);
    boss->GetTransform().SetEulerAngles({0.0f, rotationY, 0.0f});
    GameObject* model = world.CreateGameObject("Model", &boss->GetTransform());
    Models::Octopus(*model, {0.88f, 0.36f, 0.52f, 1.0f}, size);
    auto* show = boss->AddComponent<OctopusShow>();
    // Start uses the body and all arms without a null check, so they must be set before the
    // component first runs.
    show->body = model->AddComponent<Animator>(look.BodyAnimator.Controller);
    const auto tentacle = look.TentacleAnimator.Controller;
    // The arms are looked up by name, Arm0 to Arm7, so the model has to be built before this loop.
    for (size_t i = 0; i < show->arms.size(); ++i)
        show->arms[i] = model->GetTransform().Find("Arm" + std::to_string(i))->GetGameObject().AddComponent<Animator>(tentacle);
}

}  // namespace App
