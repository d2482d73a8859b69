#include "engine/render/Mesh.h"

namespace Engine {

namespace {
// Never destroyed: meshes held by other statics (the shape cache) die at exit, possibly after
// this list would have, and still report their buffers here.
std::vector<Mesh::GpuCache>& Released() {
    static auto* released = new std::vector<Mesh::GpuCache>();
    return *released;
}
}  // namespace

uint64_t Mesh::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

Mesh::~Mesh() {
    // A mesh may die with no GL context current (game code, headless); the renderer frees its
    // buffers at the start of its next frame.
    if (gpu.vao) Released().push_back(gpu);
}

std::vector<Mesh::GpuCache> Mesh::TakeReleasedGpu() {
    std::vector<GpuCache> out;
    out.swap(Released());
    return out;
}

void Mesh::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n = Math::Normalized(glm::cross(b - a, c - a));
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n});
    vertices.push_back({b, n});
    vertices.push_back({c, n});
    indices.push_back(base);
    indices.push_back(base + 1);
    indices.push_back(base + 2);
    ++revision;
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const MeshVertex& v : other.vertices)
        vertices.push_back({Vector3(transform * Vector4(v.position, 1.0f)), Math::Normalized(normalMatrix * v.normal)});
    // A mirroring transform turns the winding inside out; keep triangles facing outward.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    ++revision;
}

Vector3 Mesh::BoundsMin() const {
    if (vertices.empty()) return Math::Zero;
    Vector3 lo = vertices[0].position;
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

Vector3 Mesh::BoundsMax() const {
    if (vertices.empty()) return Math::Zero;
    Vector3 hi = vertices[0].position;
    for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

}  // namespace Engine

namespace Engine {

void Mesh::SetLods(std::vector<Lod> coarser) {
    // A null or empty variant could never be drawn in this mesh's place.
    std::erase_if(coarser, [](const Lod& l) { return !l.mesh || l.mesh->Indices().empty() || !(l.error >= 0.0f); });
    lods = std::move(coarser);
    lodRevision = revision;
}

const std::vector<Mesh::Lod>& Mesh::Lods() const {
    static const std::vector<Lod> none;
    return lodRevision == revision ? lods : none;
}

}  // namespace Engine
