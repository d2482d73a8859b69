#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The normal is the face's, for code that reads the shape (outward checks, picking); the
// renderer draws every face flat and works the normal out from the positions itself.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// Triangle mesh data on the CPU side. The renderer uploads it on first draw and again whenever
// the data changed (MarkChanged), so game code can build and edit meshes without a GL context.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return name; }
    std::vector<MeshVertex>& Vertices() { return vertices; }
    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    std::vector<uint32_t>& Indices() { return indices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

    // Appends a triangle with its own flat normal (the low-poly look). Counter-clockwise seen
    // from outside in a left-handed world means a, b, c turn clockwise when viewed from the front.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // Appends another mesh's triangles, moved by the given matrix (normals turned with it).
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f));
    void MarkChanged() { ++revision; }
    uint64_t Revision() const { return revision; }
    // Order of creation among all meshes: the renderer sorts by it, so the picture never depends
    // on where a mesh happens to sit in memory.
    uint64_t Serial() const { return serial; }

    // Axis-aligned bounds of the vertices (zero when empty).
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;

    // Coarser versions of the same shape for objects seen small, finest first. `error` bounds how
    // far (in mesh units) that version's surface strays from this mesh's, so the renderer can pick
    // the coarsest one whose change stays under a pixel on screen.
    struct Lod {
        std::shared_ptr<Mesh> mesh;
        float error = 0.0f;
    };
    void SetLods(std::vector<Lod> coarser);
    // Empty once this mesh was edited after SetLods: the variants no longer match it.
    const std::vector<Lod>& Lods() const;

    // GPU cache, owned by the renderer's GL context.
    struct GpuCache {
        uint32_t vao = 0, vbo = 0, ebo = 0;
        uint64_t revision = ~0ull;
        int indexCount = 0;
        uint64_t context = 0;  // the renderer that uploaded it
        // Bounding sphere of the uploaded vertices in mesh space, for view culling.
        Vector3 centre{0.0f};
        float radius = 0.0f;
    };
    GpuCache& Gpu() const { return gpu; }
    // GPU buffers of meshes destroyed since the last call, for the renderer to free.
    static std::vector<GpuCache> TakeReleasedGpu();

private:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    uint64_t revision = 0;
    uint64_t serial = NextSerial();
    static uint64_t NextSerial();
    std::vector<Lod> lods;
    uint64_t lodRevision = 0;
    mutable GpuCache gpu;
};

}  // namespace Engine
