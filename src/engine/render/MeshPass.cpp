#include "engine/render/MeshPass.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererShaders.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Engine::RenderInternal {

namespace {

// The six planes of the view volume from a view-projection matrix (GL clip space), each as
// (normal, distance) with the inside positive; not normalised to unit length.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    Vector4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]},
        row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool SphereOutside(const std::array<Vector4, 6>& planes, const Vector3& c, float radius) {
    for (const Vector4& p : planes) {
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius * len) return true;
    }
    return false;
}

}  // namespace


bool MeshPass::Init() {
    program = RendererShaders::MeshProgram();
    if (!program) return false;
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    uniforms = {u("uViewProj"), u("uLightDir"), u("uLightColor"), u("uAmbient"),
                u("uCameraPos"), u("uFogColor"), u("uFogParams")};
    // Every mesh's vertex array reads its per-object data from this one buffer, refilled each frame.
    glGenBuffers(1, &instanceVbo);
    return true;
}

void MeshPass::Release() {
    glDeleteProgram(program);
    glDeleteBuffers(1, &instanceVbo);
    program = instanceVbo = 0;
}

void MeshPass::ResetCounts() {
    drawCount = 0;
    batchCount = 0;
    triangleCount = 0;
}

void MeshPass::Draw(World& world, const Camera& camera, const RenderSettings& settings, float lodPixelError,
                    GpuResources& gpu) {
    Matrix4 viewProj = camera.ViewProjectionMatrix();
    Vector3 camPos = camera.GetTransform().Position();
    Vector4 fog = RendererShaders::FogParams(settings);
    Vector3 lightDir = Math::Normalized(settings.lightDirection);
    if (lightDir == Math::Zero) lightDir = Math::Down;
    Vector3 lightColor = Vector3(settings.lightColor) * settings.lightIntensity;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind clockwise on screen when seen from outside (left-handed world, +Z forward).
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniformMatrix4fv(uniforms.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uniforms.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(uniforms.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(uniforms.ambient, 1, glm::value_ptr(Vector3(settings.ambientColor)));
    glUniform3fv(uniforms.cameraPos, 1, glm::value_ptr(camPos));
    glUniform4fv(uniforms.fogColor, 1, glm::value_ptr(settings.fogColor));
    glUniform4fv(uniforms.fogParams, 1, glm::value_ptr(fog));
    Collect(world, camera, lodPixelError, gpu);
    glBindVertexArray(0);
}

void MeshPass::Collect(World& world, const Camera& camera, float lodPixelError, GpuResources& gpu) {
    const Vector3 camPos = camera.GetTransform().Position();
    const std::array<Vector4, 6> planes = FrustumPlanes(camera.ViewProjectionMatrix());
    const Matrix4 projection = camera.ProjectionMatrix();
    const Vector3 camForward = camera.GetTransform().Forward();
    const auto viewHeight = static_cast<float>(std::max(camera.PixelHeight(), 1));
    RenderList& list = world.GetSystem<RenderList>();
    opaque.clear();
    transparents.clear();
    batchCount = 0;
    triangleCount = 0;
    uint32_t order = 0;
    for (MeshRenderer* r : list.Meshes()) {
        ++order;
        if (!r->visible || !r->mesh || r->mesh->Indices().empty()) continue;
        gpu.BindMesh(*r->mesh);  // uploads on first use, so the bounds are known
        const Mesh::GpuCache& g = r->mesh->Gpu();
        if (g.indexCount == 0) continue;
        const Matrix4& model = r->GetTransform().LocalToWorldMatrix();
        // Skip what the camera cannot see: the mesh's bounding sphere, moved and scaled.
        Vector3 centre = Vector3(model * Vector4(g.centre, 1.0f));
        float scale = std::max({Math::Magnitude(Vector3(model[0])), Math::Magnitude(Vector3(model[1])),
                                Math::Magnitude(Vector3(model[2]))});
        if (std::isfinite(scale) && SphereOutside(planes, centre, g.radius * scale)) continue;
        // Detail by size on screen, judged at the sphere's nearest depth so the error is never underrated.
        const Mesh* drawn = r->mesh.get();
        if (!drawn->Lods().empty()) {
            float depth = glm::dot(centre - camPos, camForward) - g.radius * scale;
            drawn = &MeshLod::Select(*drawn, MeshLod::PixelsPerUnit(projection, viewHeight, depth) * scale, lodPixelError);
        }
        const Material* m = r->DrawnMaterial();
        if ((m && m->transparent) || r->tint.a < 0.999f)
            transparents.push_back({drawn, Math::Distance(camPos, r->GetTransform().Position()), r, order});
        else
            opaque.push_back({drawn, Math::Distance(camPos, centre), r, order});
    }
    // Opaque: one instanced draw per mesh, nearest first inside it so depth testing rejects
    // hidden pixels early. Transparent: strictly back to front; a run of the same mesh is one draw.
    // Meshes go by creation order and ties by the render list's order: two runs of the same game
    // draw in the same order, so equal depths always resolve the same way.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return a.mesh->Serial() < b.mesh->Serial();
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    std::sort(transparents.begin(), transparents.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });

    instances.resize(opaque.size() + transparents.size());
    static const Material fallback;
    auto fill = [&](const DrawItem& item, Instance& out) {
        const auto& r = *static_cast<const MeshRenderer*>(item.renderer);
        const Matrix4& model = r.GetTransform().LocalToWorldMatrix();
        const Material* m = r.DrawnMaterial();
        if (!m) m = &fallback;
        Color base = m->baseColor * r.tint;
        std::memcpy(out.model, glm::value_ptr(model), sizeof out.model);
        std::memcpy(out.color, glm::value_ptr(base), sizeof out.color);
        out.emission[0] = m->emission.r;
        out.emission[1] = m->emission.g;
        out.emission[2] = m->emission.b;
        out.emission[3] = m->unlit ? -1.0f : std::max(m->glossiness, 0.0f);
    };
    for (size_t i = 0; i < opaque.size(); ++i) fill(opaque[i], instances[i]);
    for (size_t i = 0; i < transparents.size(); ++i) fill(transparents[i], instances[opaque.size() + i]);
    drawCount = static_cast<int>(instances.size());
    if (instances.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    size_t bytes = instances.size() * sizeof(Instance);
    if (bytes > instanceCapacity) instanceCapacity = std::max(bytes, instanceCapacity * 2);
    // Orphan last frame's storage so the upload never waits for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

    DrawBatches(0, opaque.size(), gpu);
    if (!transparents.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawBatches(opaque.size(), instances.size(), gpu);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void MeshPass::DrawBatches(size_t first, size_t end, GpuResources& gpu) {
    auto meshAt = [&](size_t i) { return i < opaque.size() ? opaque[i].mesh : transparents[i - opaque.size()].mesh; };
    for (size_t i = first; i < end;) {
        const Mesh* mesh = meshAt(i);
        size_t j = i + 1;
        while (j < end && meshAt(j) == mesh) ++j;
        gpu.BindMesh(*mesh);
        // Point the per-instance attributes at this run of records.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        auto at = [&](size_t offset) { return reinterpret_cast<void*>(i * sizeof(Instance) + offset); };
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, model) + c * 16));
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, emission)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh->Gpu().indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
        ++batchCount;
        triangleCount += static_cast<int64_t>(mesh->Gpu().indexCount / 3) * static_cast<int64_t>(j - i);
        i = j;
    }
}

}  // namespace Engine::RenderInternal
