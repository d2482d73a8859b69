#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// An oriented box; `size` is the full edge length in the object's local space.
class BoxCollider : public Collider {
public:
    const Vector3& Size() const { return size; }
    // Negative edges are taken as their magnitude.
    void SetSize(const Vector3& value);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    Vector3 size{1.0f};
};

}  // namespace Engine
