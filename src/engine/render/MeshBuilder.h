#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Low-poly primitives built in code, each centred on the origin, with outward flat normals.
// Shapes are cached by their parameters, so a thousand boxes share one mesh.
class MeshBuilder {
public:
    // Full sizes along X, Y, Z.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Math::One);
    // Box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
    // `segments` rows bending each face's edge through half the arc.
    static std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments = 2);
    // A box with its edges and corners cut flat `bevel` deep (clamped to half the smallest side).
    static std::shared_ptr<Mesh> BevelledBox(const Vector3& size, float bevel);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
    // Along Y, from -height/2 to +height/2.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
    // Along Y; height is the full height including the caps (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int rings = 4);
    // Base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
    // In the XZ plane facing +Y.
    static std::shared_ptr<Mesh> Plane(const Vector2& size = Vector2{10.0f, 10.0f}, int subdivisions = 1);
    // Wavy plane for water, sand and sea floors: heights from a fixed pattern, not the game generator.
    static std::shared_ptr<Mesh> WavyPlane(const Vector2& size, int subdivisions, float amplitude, uint32_t pattern);
    // A squashed, jittered sphere for rocks; the pattern picks the shape.
    static std::shared_ptr<Mesh> Rock(float radius, uint32_t pattern);

    // Same shapes uncached (for editing).
    static void AppendBox(Mesh& m, const Vector3& size);
    static void AppendSphere(Mesh& m, float radius, int segments, int rings);
    static void AppendCylinder(Mesh& m, float radiusBottom, float radiusTop, float height, int segments);
    static void AppendCapsule(Mesh& m, float radius, float height, int segments, int rings);

    // Empties the cache (the renderer's context must still be current if meshes were uploaded).
    static void ClearCache();
    static size_t CacheSize();
};

}  // namespace Engine
