#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// Marks an object as walkable floor for the navigation mesh: a box in the object's local space
// (centre and size, scaled, rotated and placed by the transform). Its top face is walked on.
// A size with zero height is a plane. Changes take effect at the next NavigationSystem::Build().
class NavMeshFloor final : public Component {
public:
    const Vector3& Size() const { return size; }
    // Negative or non-finite components are refused with a warning.
    void SetSize(const Vector3& value);
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);

    // The floor's triangles in world space, three corners each, facing up.
    void AppendTriangles(std::vector<Vector3>& out) const;

private:
    Vector3 size{1.0f, 0.0f, 1.0f};
    Vector3 center{0.0f};
};

}  // namespace Engine
