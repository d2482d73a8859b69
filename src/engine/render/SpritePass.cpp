/*
 * Draws the world's sprites and the frame's queued points as textured quads, blended over what the
 * framebuffer already holds. Draw rebuilds the vertex, index and batch lists on each call, uploads
 * them once and issues one GL draw per batch. Sprites come first in list order, then points in
 * queue order, with no sorting by depth. Init has to succeed before Draw, and Release needs the
 * same context current.
 */
#include "engine/render/SpritePass.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace Engine::RenderInternal {

bool SpritePass::Init() {
    program = RendererShaders::SpriteProgram();
    if (!program) return false;
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    // Filled by position, so this order has to match the order of the struct's fields.
    uniforms = {u("uViewProj"), u("uTex"), u("uCameraPos"), u("uFogColor"), u("uFogParams"), u("uUseFog")};

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array records this index buffer binding, which is why Draw binds only the vertex
    // array before it uploads indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // The packed colour is read as four bytes scaled to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

// Names are zeroed after deletion; GL ignores 0, so a repeated call deletes nothing.
void SpritePass::Release() {
    glDeleteProgram(program);
    GLuint buffers[] = {vbo, ebo};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
    program = vao = vbo = ebo = 0;
}

void SpritePass::Draw(const Camera& camera, const std::vector<PointSprite>& points, const Texture* pointTexture,
                      GpuResources& gpu) {
    World& world = camera.GetWorld();
    RenderList& list = world.GetSystem<RenderList>();
    vertices.clear();
    indices.clear();
    batches.clear();
    const Quaternion camRot = camera.GetTransform().Rotation();
    const Vector3 camRight = camRot * Math::Right, camUp = camRot * Math::Up;
    auto quad = [&](const Texture* tex, const Vector3& centre, const Vector3& right, const Vector3& up, const Color& c) {
        // Only neighbouring quads share a batch, which keeps the drawing order: textures A, A, B,
        // A make three batches.
        if (batches.empty() || batches.back().texture != tex)
            batches.push_back({tex, static_cast<uint32_t>(indices.size()), 0});
        // Indices count from the quad's first vertex in the shared list: the second quad has base
        // 4 and adds 4, 5, 6, 4, 6, 7.
        auto base = static_cast<uint32_t>(vertices.size());
        uint32_t packed = Canvas2D::Pack(c);
        vertices.push_back({centre - right - up, {0, 0}, packed});
        vertices.push_back({centre + right - up, {1, 0}, packed});
        vertices.push_back({centre + right + up, {1, 1}, packed});
        vertices.push_back({centre - right + up, {0, 1}, packed});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        batches.back().count += 6;
    };
    for (SpriteRenderer* s : list.Sprites()) {
        if (!s->visible) continue;
        const Transform& t = s->GetTransform();
        Vector3 scale = t.LossyScale();
        Vector3 right = s->faceCamera ? camRight : t.Right(), up = s->faceCamera ? camUp : t.Up();
        Vector3 halfR = right * (s->size.x * scale.x * 0.5f), halfU = up * (s->size.y * scale.y * 0.5f);
        // Moves the quad so that its pivot lands on the transform's position. Pivot 0.5 adds
        // nothing; pivot.x 0 adds a whole halfR, which puts the left edge on the position.
        Vector3 centre = t.Position() + halfR * (1.0f - 2.0f * s->pivot.x) + halfU * (1.0f - 2.0f * s->pivot.y);
        quad(s->texture ? s->texture.get() : Texture::White().get(), centre, halfR, halfU, s->color);
    }
    for (const PointSprite& p : points) {
        float h = p.size * 0.5f;
        quad(p.texture ? p.texture : pointTexture, p.position, camRight * h, camUp * h, p.color);
    }
    if (vertices.empty()) return;

    RenderSettings& settings = world.GetSystem<RenderSettings>();
    Matrix4 viewProj = camera.ViewProjectionMatrix();
    Vector3 camPos = camera.GetTransform().Position();
    Vector4 fog = RendererShaders::FogParams(settings);
    glUseProgram(program);
    glUniformMatrix4fv(uniforms.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(uniforms.tex, 0);
    glUniform3fv(uniforms.cameraPos, 1, glm::value_ptr(camPos));
    glUniform4fv(uniforms.fogColor, 1, glm::value_ptr(settings.fogColor));
    glUniform4fv(uniforms.fogParams, 1, glm::value_ptr(fog));
    glUniform1f(uniforms.useFog, 1.0f);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites that do not face the camera can be seen from behind, and a negative scale flips the
    // winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Quads are still hidden by nearer meshes, but write no depth, so they do not cut holes in
    // each other.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches) {
        gpu.BindTexture(b.texture);
        // The last argument is a byte offset into the index buffer: a batch starting at index 6
        // begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.first) * sizeof(uint32_t)));
    }
    // Depth clears obey this mask too, so it must not stay off after the pass.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Engine::RenderInternal
