#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Engine {
class BoxCollider;
}

namespace Content::Scripts::Player::Caffe {
class PlayerCaffe;
}

namespace Content::Scripts::Cafe::Items {

// The zone of an area that notices the player (or an assistant) entering, staying and leaving.
class InputTrigger : public Engine::Component {
public:
    Engine::Event<> OnInputTriggerEnter;
    Engine::Event<> OnInputTriggerStay;
    Engine::Event<> OnInputTriggerExit;

    // Scene data: the zone, which layers count, and whether the zone grows while someone is inside.
    InputTrigger(Engine::BoxCollider* triggerCollider, uint32_t interactorLayer, bool isScaleTrigger = false);

    void SetEnabled(bool value);
    bool IsInTrigger() const { return isInTrigger; }
    Player::Caffe::PlayerCaffe* Player() const { return playerInstance.Get(); }
    Engine::BoxCollider* TriggerCollider() const { return triggerCollider.Get(); }

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool Counts(const Engine::Collider& other) const;

    Engine::Ref<Engine::BoxCollider> triggerCollider;
    Engine::Ref<Player::Caffe::PlayerCaffe> playerInstance;
    uint32_t interactorLayer;
    bool isScaleTrigger;
    bool isInTrigger = false;
};

}  // namespace Content::Scripts::Cafe::Items
