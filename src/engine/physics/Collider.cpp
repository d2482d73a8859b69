/*
 * Ties a collider component's life to the physics system. Awake must come first, as it fetches the
 * system that enabling, disabling and shape changes go through; until then those calls do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::~Collider() {
    // Normally OnDisable already took the collider out; this covers a component torn down without it.
    if (proxy && system) system->Remove(*this, false);
}

void Collider::Awake() {
    system = &GetWorld().GetSystem<PhysicsSystem>();
    serial = system->NextSerial();
}

void Collider::OnEnable() {
    if (system) system->Add(*this);
}

void Collider::OnDisable() {
    if (system) system->Remove(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& value) {
    if (center == value) return;
    center = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a proxy there is no built shape to refresh, so the setters only store their values.
    if (proxy && system) system->ShapeChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The walk starts at the collider's own object, so the nearest body wins over one further up.
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* body = t->GetGameObject().GetComponent<Rigidbody>()) return body;
    return nullptr;
}

Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(center); }

}  // namespace Engine
