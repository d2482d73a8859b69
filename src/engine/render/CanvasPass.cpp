/*
 * Draws a Canvas2D batch with OpenGL, either flat over the screen or as layers placed in the
 * world. Both paths run BuildGroups, then Upload, then DrawGroups: consecutive commands are
 * gathered into groups of at most kUnits textures, each vertex is given its texture unit, and each
 * group becomes one draw call. The order matters, because BuildGroups fills the units that Upload
 * sends, and Upload binds the program and vertex array the later calls need. Init must have
 * succeeded first.
 */
#include "engine/render/CanvasPass.h"

#include "engine/render/Canvas2D.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldLayers.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <string>

namespace Engine::RenderInternal {

bool CanvasPass::Init() {
    program = RendererShaders::CanvasProgram();
    if (!program) return false;
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    viewProj = u("uViewProj");
    // Sampler units are stored in the program, so setting them once is enough, but the program
    // must be in use.
    glUseProgram(program);
    for (int unit = 0; unit < kUnits; ++unit) glUniform1i(u(("uTex" + std::to_string(unit)).c_str()), unit);
    glUseProgram(0);

    // 2D layer: positions in pixels, uv, packed colour; the texture unit of each vertex apart.
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glGenBuffers(1, &unitVbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array remembers this index buffer binding, which lets Upload fill ebo after
    // binding only vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindBuffer(GL_ARRAY_BUFFER, unitVbo);
    glEnableVertexAttribArray(3);
    // Not normalised, unlike the colour, so unit 3 reaches the shader as 3.0.
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
    glBindVertexArray(0);
    return true;
}

void CanvasPass::Release() {
    glDeleteProgram(program);
    GLuint buffers[] = {vbo, ebo, unitVbo};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vao);
    program = vao = vbo = ebo = unitVbo = 0;
}

void CanvasPass::BuildGroups(const Canvas2D& canvas, uint32_t first, uint32_t end) {
    const std::vector<Canvas2D::Command>& commands = canvas.Commands();
    const std::vector<uint32_t>& indices = canvas.Indices();
    // Runs of commands that need at most kUnits textures; painter's order is kept, since a group
    // is still drawn in index order.
    bool fresh = true;
    for (uint32_t ci = first; ci < end && ci < commands.size(); ++ci) {
        const Canvas2D::Command& c = commands[ci];
        if (c.indexCount == 0) continue;
        const Texture* t = c.texture ? c.texture : Texture::White().get();
        // The first non-empty command opens a group even when groups already holds an earlier
        // layer's, because layers are drawn with different matrices.
        Group* g = groups.empty() || fresh ? nullptr : &groups.back();
        int unit = -1;
        if (g)
            for (int k = 0; k < g->textureCount; ++k)
                if (g->textures[k] == t) unit = k;
        // Textures 1, 2, 1, 3, 4, 5 get units 0, 1, 0, 2, 3, and the fifth texture starts a new
        // group at unit 0.
        if (unit < 0 && g && g->textureCount < kUnits) {
            unit = g->textureCount++;
            g->textures[unit] = t;
        }
        if (unit < 0) {
            groups.push_back({{t}, 1, c.firstIndex, 0});
            g = &groups.back();
            unit = 0;
        }
        fresh = false;
        // Runs from the group's first index to this command's end, which relies on commands lying
        // back to back: first index 12 and a command of 6 at 30 give 24.
        g->indexCount = c.firstIndex + c.indexCount - g->firstIndex;
        uint32_t stop = std::min<uint32_t>(c.firstIndex + c.indexCount, static_cast<uint32_t>(indices.size()));
        // A vertex has room for one unit, so commands must not share vertices; Canvas2D appends
        // fresh ones for each quad or triangle list.
        for (uint32_t i = c.firstIndex; i < stop; ++i)
            if (indices[i] < units.size()) units[indices[i]] = static_cast<uint8_t>(unit);
    }
}

void CanvasPass::Upload(const Canvas2D& canvas) {
    const std::vector<Vertex2D>& vertices = canvas.Vertices();
    const std::vector<uint32_t>& indices = canvas.Indices();
    glUseProgram(program);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex2D)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, unitVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(units.size()), units.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STREAM_DRAW);
}

void CanvasPass::DrawGroups(size_t first, size_t end, GpuResources& gpu) {
    for (size_t i = first; i < end && i < groups.size(); ++i) {
        const Group& g = groups[i];
        for (int k = 0; k < kUnits; ++k) {
            glActiveTexture(GL_TEXTURE0 + k);
            gpu.BindTexture(k < g.textureCount ? g.textures[k] : nullptr);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(g.firstIndex) * sizeof(uint32_t)));
    }
}

void CanvasPass::Draw(const Canvas2D& canvas, GpuResources& gpu) {
    if (canvas.Commands().empty() || canvas.Vertices().empty()) return;
    groups.clear();
    units.assign(canvas.Vertices().size(), 0);
    BuildGroups(canvas, 0, static_cast<uint32_t>(canvas.Commands().size()));

    Matrix4 ortho = glm::ortho(0.0f, static_cast<float>(canvas.Width()), 0.0f, static_cast<float>(canvas.Height()), -1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    // Radial fills that run clockwise wind opposite to quads, so culling would drop one of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(canvas);
    glUniformMatrix4fv(viewProj, 1, GL_FALSE, glm::value_ptr(ortho));
    DrawGroups(0, groups.size(), gpu);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

void CanvasPass::DrawLayers(const WorldLayers& layers, const Matrix4& cameraViewProj, GpuResources& gpu) {
    const Canvas2D& batch = layers.Batch();
    if (layers.Layers().empty() || batch.Vertices().empty()) return;
    groups.clear();
    layerGroups.clear();
    units.assign(batch.Vertices().size(), 0);
    for (const WorldLayers::Layer& layer : layers.Layers()) {
        layerGroups.push_back(groups.size());
        BuildGroups(batch, layer.firstCommand, layer.endCommand);
    }
    // The closing entry lets layer i own the groups from entry i up to entry i + 1. Layers of 2, 0
    // and 1 groups give 0, 2, 2, 3, and the empty one draws nothing.
    layerGroups.push_back(groups.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Layers do not hide one another by depth, so where they overlap the later one is blended on
    // top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lifted towards the camera by a depth step: a panel laid just over the floor never sinks into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    Upload(batch);
    for (size_t i = 0; i < layers.Layers().size(); ++i) {
        Matrix4 m = cameraViewProj * layers.Layers()[i].toWorld;
        glUniformMatrix4fv(viewProj, 1, GL_FALSE, glm::value_ptr(m));
        DrawGroups(layerGroups[i], layerGroups[i + 1], gpu);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth clears obey this mask too, so leaving it off would break the next one.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

}  // namespace Engine::RenderInternal
