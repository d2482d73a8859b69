#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    // Negative radii are taken as their magnitude.
    void SetRadius(float value);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
