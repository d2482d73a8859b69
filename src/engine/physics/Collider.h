#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace Engine {

class PhysicsSystem;
class Rigidbody;

namespace PhysicsInternal {
struct ColliderProxy;
}

// A collision shape on a scene object; it follows the object's transform and layer.
// Solid colliders block rigid bodies and character controllers and are found by queries;
// trigger colliders block nothing and report enter, stay and exit of other colliders whose
// object's layer is in the trigger mask. Disabling the component (or its object) takes it
// out of the physics world; a trigger then raises exit for everything inside.
class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    virtual void SetIsTrigger(bool value);
    // Layers of the colliders this trigger notices (all layers by default).
    uint32_t TriggerMask() const { return triggerMask; }
    void SetTriggerMask(uint32_t mask) { triggerMask = mask; }
    // Offset of the shape's centre in the object's local space.
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);

    // The rigid body this collider moves with: one on its object or on a parent; none for static colliders.
    Rigidbody* AttachedRigidbody() const;
    // Creation order; queries and trigger callbacks are ordered by it.
    uint64_t Serial() const { return serial; }
    // The shape's centre in world space.
    Vector3 WorldCenter() const;

    // The shape in world space for the given object scale.
    virtual ColliderShape WorldShape(const Vector3& lossyScale) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when a dimension changed, so the physics world rebuilds the shape.
    void ShapeChanged();
    PhysicsSystem* System() const { return system; }

private:
    friend class PhysicsSystem;

    PhysicsInternal::ColliderProxy* proxy = nullptr;
    PhysicsSystem* system = nullptr;
    Vector3 center{0.0f};
    uint64_t serial = 0;
    uint32_t triggerMask = LayerMask::All;
    bool isTrigger = false;
};

}  // namespace Engine
