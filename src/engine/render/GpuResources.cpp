/*
 * Creates GL objects for meshes and textures when they are first bound, and deletes those of
 * released ones. The names live in the mesh or texture itself, beside the number of the context
 * they were made on; a bind that finds another number discards them and uploads again. Init has to
 * run before the other calls, since it sets the number they compare with. The scratch containers
 * are reused by successive mesh uploads and hold nothing that matters between them.
 */
#include "engine/render/GpuResources.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::RenderInternal {

void GpuResources::Init() {
    static uint64_t contexts = 0;
    // Counting starts at 1, so no initialised object shares the 0 that the field holds before
    // Init.
    context = ++contexts;
}

void GpuResources::FreeReleased() {
    for (const Mesh::GpuCache& g : Mesh::TakeReleasedGpu()) {
        // GL names are only unique within a context, so deleting a foreign one could destroy an
        // unrelated object that has the same number here.
        if (g.context != context) continue;
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (const Texture::Released& t : Texture::TakeReleasedGpu())
        if (t.context == context) glDeleteTextures(1, &t.id);
}

void GpuResources::BindMesh(const Mesh& mesh) {
    Mesh::GpuCache& g = mesh.Gpu();
    // The whole cache is reset, not only the names, so the old revision and bounds do not carry
    // over either. Nothing is deleted, as the names belong to another context.
    if (g.context != context) g = Mesh::GpuCache{};
    if (!g.vao) {
        g.context = context;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The vertex array records this binding, so it must be bound first; binding it later
        // brings the index buffer back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
        for (GLuint a = 1; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            // A divisor of 1 makes attributes 1 to 6 advance once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(g.vao);
    }
    if (g.revision != mesh.Revision()) {
        // Flat-shaded meshes repeat each corner per triangle with its face's normal; the GPU gets
        // each position once (the shader finds the normals). The triangles drawn are the same.
        const std::vector<MeshVertex>& src = mesh.Vertices();
        uploadVertices.clear();
        uploadIndices.clear();
        uploadIndices.reserve(mesh.Indices().size());
        vertexSlots.clear();
        // Remembers the slot given to each source vertex, with ~0u for none yet, so a repeated
        // index skips the hash lookup. Example: six vertices of a quad, where 3 and 4 repeat the
        // positions of 0 and 2, upload as four positions with indices 0 1 2 0 2 3.
        remap.assign(src.size(), ~0u);
        for (uint32_t index : mesh.Indices()) {
            if (index >= src.size()) continue;  // a bad index would read past the buffer
            if (remap[index] == ~0u) {
                auto [it, added] = vertexSlots.try_emplace(src[index].position, static_cast<uint32_t>(uploadVertices.size()));
                if (added) uploadVertices.push_back(src[index].position);
                remap[index] = it->second;
            }
            uploadIndices.push_back(remap[index]);
        }
        // The array buffer is not part of the vertex array's state, so it is bound again here; the
        // index buffer came with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadVertices.size() * sizeof(Vector3)),
                     uploadVertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadIndices.size() * sizeof(uint32_t)),
                     uploadIndices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<int>(uploadIndices.size());
        g.revision = mesh.Revision();
        Vector3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
        g.centre = (lo + hi) * 0.5f;
        float r2 = 0.0f;
        // The sphere reaches from the middle of the box to the farthest uploaded vertex. Squared
        // distances are compared, so one root is enough, and a mesh without vertices gets radius
        // 0.
        for (const Vector3& p : uploadVertices) r2 = std::max(r2, Math::SqrMagnitude(p - g.centre));
        g.radius = std::sqrt(r2);
    }
}

size_t GpuResources::VertexKeyHash::operator()(const Vector3& p) const {
    // Hashes the raw bits of the three floats, to agree with the bitwise comparison in
    // VertexKeyEqual.
    uint32_t words[3];
    std::memcpy(words, &p, sizeof words);
    size_t h = 1469598103934665603ull;
    for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    return h;
}

bool GpuResources::VertexKeyEqual::operator()(const Vector3& a, const Vector3& b) const {
    // With a float comparison 0.0 and -0.0 would be equal yet hash differently, which the map
    // forbids. Compared by bits they simply stay two vertices.
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

void GpuResources::BindTexture(const Texture* t) {
    if (!t) t = Texture::White().get();
    // A reference into the texture, so the name generated below is stored there for later binds.
    uint32_t& id = t->GpuId();
    if (t->GpuContext() != context) id = 0;
    if (!id) {
        t->GpuContext() = context;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Rows are packed without padding. With GL's default alignment of 4, a one-byte texture 5
        // wide would be read as 8 bytes per row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t->IsAlphaOnly()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->Width(), t->Height(), 0, GL_RED, GL_UNSIGNED_BYTE, t->Pixels().data());
            // Sampling gives white with the stored byte as alpha, so a shader can treat it like an
            // RGBA texture.
            GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Width(), t->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->Pixels().data());
        }
        GLint filter = t->Smooth() ? GL_LINEAR : GL_NEAREST;
        // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so the
        // filter must be set. These settings belong to the texture object and need no repeating on
        // later binds.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, id);
    }
}

}  // namespace Engine::RenderInternal
