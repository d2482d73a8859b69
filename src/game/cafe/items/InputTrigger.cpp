/*
 * Turns physics trigger callbacks into enter, stay and exit events for objects on the chosen
 * layers. The state is updated before an enter or exit event goes out, so listeners already see
 * the new value.
 */
#include "game/cafe/items/InputTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/cafe/player/PlayerCaffe.h"

namespace Content::Scripts::Cafe::Items {

InputTrigger::InputTrigger(Engine::BoxCollider* collider, uint32_t layers, bool scale)
    : triggerCollider(collider), interactorLayer(layers), isScaleTrigger(scale) {}

void InputTrigger::SetEnabled(bool value) {
    if (Engine::BoxCollider* box = triggerCollider.Get()) box->SetEnabled(value);
}

bool InputTrigger::Counts(const Engine::Collider& other) const {
    return Engine::LayerMask::Contains(interactorLayer, other.GetGameObject().Layer());
}

void InputTrigger::Update() {
    // Stay is raised from the component's own update, not from a physics callback.
    if (isInTrigger) OnInputTriggerStay.Invoke();
}

void InputTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!Counts(other)) return;
    // Stays empty when whoever entered has no PlayerCaffe; the events go out all the same.
    playerInstance = Engine::Ref<Player::Caffe::PlayerCaffe>(other.GetGameObject().GetComponent<Player::Caffe::PlayerCaffe>());
    isInTrigger = true;
    // The box doubles from 1 to 2 along each axis, so someone at its edge must move further out
    // before the exit comes.
    if (isScaleTrigger)
        if (Engine::BoxCollider* box = triggerCollider.Get()) box->SetSize({2.0f, 2.0f, 2.0f});
    OnInputTriggerEnter.Invoke();
}

void InputTrigger::OnTriggerExit(Engine::Collider& other) {
    if (!Counts(other)) return;
    playerInstance.Reset();
    isInTrigger = false;
    if (isScaleTrigger)
        if (Engine::BoxCollider* box = triggerCollider.Get()) box->SetSize({1.0f, 1.0f, 1.0f});
    OnInputTriggerExit.Invoke();
}

}  // namespace Content::Scripts::Cafe::Items
