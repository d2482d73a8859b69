/*
 * Carries a pooled bubble from the loot into the diver: Init wakes it, resets what an earlier
 * flight left and passes on to MoveToPlayer, whose tween runs the callback on arrival and then
 * switches the object off. Disable cuts a flight short.
 */
#include "game/sea/oxygen/OxygenDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Content::Scripts::Sea::Oxygen {

void OxygenDrop::Init(const Engine::Vector3& spawnPos, Engine::Transform& playerTransform, std::function<void()> onFinish) {
    Engine::GameObject& go = GetGameObject();
    go.SetActive(true);
    Engine::Transform& t = GetTransform();
    t.SetParent(nullptr);
    t.SetLocalScale(Engine::Vector3{1.0f});
    // The bubbles of one drop spread out a little before they head for the diver.
    t.SetPosition(spawnPos + Engine::Random::InsideUnitSphere());
    MoveToPlayer(playerTransform, std::move(onFinish));
}

void OxygenDrop::MoveToPlayer(Engine::Transform& playerTransform, std::function<void()> onFinish) {
    Engine::Transform& t = GetTransform();
    Engine::Tweens::Kill(GetGameObject());
    // Under the diver with its world position kept, the jump to local zero follows a diver who
    // swims on during the flight.
    t.SetParent(&playerTransform, true);
    Engine::GameObject* self = &GetGameObject();
    Engine::Tweens::LocalJump(t, Engine::Vector3{0.0f}, JumpHeight, 1, FlightDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, finish = std::move(onFinish)] {
            // The callback runs before the bubble is switched off, so before the pool can hand it
            // out again.
            if (finish) finish();
            self->SetActive(false);
        });
}

void OxygenDrop::Disable() {
    Engine::Tweens::Kill(GetGameObject());
    GetGameObject().SetActive(false);
}

}  // namespace Content::Scripts::Sea::Oxygen
