#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// A solid object that cuts a hole into the navigation mesh (a counter, a table, a wall).
// Box: centre and size in the object's local space, placed by the transform.
// Cylinder: upright, radius half of the larger horizontal size, height size.y (scaled).
// Changes take effect at the next NavigationSystem::Build().
class NavMeshObstacle final : public Component {
public:
    enum class Shape { Box, Cylinder };

    Shape GetShape() const { return shape; }
    void SetShape(Shape value) { shape = value; }
    const Vector3& Size() const { return size; }
    // Negative or non-finite components are refused with a warning.
    void SetSize(const Vector3& value);
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);

    // World-space footprint: the outline on the ground (x, z; counter-clockwise seen from above
    // for boxes), and the lowest and highest point. For a cylinder the outline is its centre only.
    struct Footprint {
        std::vector<Vector2> outline;
        Vector2 centre{0.0f};
        float radius = 0.0f;
        float minY = 0.0f;
        float maxY = 0.0f;
    };
    Footprint WorldFootprint() const;

private:
    Shape shape = Shape::Box;
    Vector3 size{1.0f};
    Vector3 center{0.0f};
};

}  // namespace Engine
