#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// Desktop GL 3.3 core header; the bodies below stay inside what GLES 3.0 accepts, so a mobile or
// browser build only swaps this line for "#version 300 es" plus a precision statement.
const char* kVersion = "#version 330 core\n";

// Every mesh is faceted (the low-poly look), so the vertices carry positions only and each pixel
// takes its face's normal from how the world position changes across the screen: corners that
// share a position are one vertex whatever faces meet there, which roughly halves the vertices
// a software vertex stage shades, and non-uniform scale needs no normal matrix.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
// Per instance: the object's matrix, base colour times tint, emission and glossiness.
layout(location = 1) in mat4 aModel;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aEmission;
uniform mat4 uViewProj;
out vec3 vWorld;
flat out vec4 vColor;
flat out vec4 vEmission;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vWorld;
flat in vec4 vColor;
flat in vec4 vEmission; // rgb emission, w glossiness (negative: unlit)
out vec4 fragColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams; // start, end, density, mode (0 off, 1 linear, 2 exponential)
void main() {
    vec3 color;
    if (vEmission.w < 0.0) {
        color = vColor.rgb;
    } else {
        // Only faces turned toward the camera are drawn, so the face normal points at it.
        vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
        float ndl = dot(n, -uLightDir);
        // Wrapped diffuse: the shadow side keeps some shape instead of going flat.
        float diffuse = clamp(ndl * 0.65 + 0.35, 0.0, 1.0);
        float sky = mix(0.8, 1.0, n.y * 0.5 + 0.5);
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 h = normalize(v - uLightDir);
        float specular = pow(max(dot(n, h), 0.0), 24.0) * vEmission.w * step(0.0, ndl);
        color = vColor.rgb * (uAmbient * sky + uLightColor * diffuse) + uLightColor * specular;
    }
    color += vEmission.rgb;
    float d = length(vWorld - uCameraPos);
    float f = 0.0;
    if (uFogParams.w > 1.5) f = 1.0 - exp(-uFogParams.z * d);
    else if (uFogParams.w > 0.5) f = clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
    color = mix(color, uFogColor.rgb, f);
    fragColor = vec4(color, vColor.a);
}
)";

const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUV = aUV;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams;
uniform float uUseFog;
void main() {
    vec4 c = texture(uTex, vUV) * vColor;
    if (uUseFog > 0.5) {
        float d = length(vWorld - uCameraPos);
        float f = 0.0;
        if (uFogParams.w > 1.5) f = 1.0 - exp(-uFogParams.z * d);
        else if (uFogParams.w > 0.5) f = clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor.rgb, f);
    }
    fragColor = c;
}
)";

// The 2D layer: up to four textures per draw, each vertex naming its texture unit, so a screen of
// panels, discs and text is a handful of draws instead of one per texture change. No mip maps
// and the same filter both ways: sampling at level 0 is what the implicit level would give.
const char* kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aUnit;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
flat out float vUnit;
void main() {
    vUV = aUV;
    vColor = aColor;
    vUnit = aUnit;
    gl_Position = uViewProj * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kCanvasFragment = R"(
in vec2 vUV;
in vec4 vColor;
flat in float vUnit;
out vec4 fragColor;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform sampler2D uTex3;
void main() {
    vec4 t;
    if (vUnit < 0.5) t = textureLod(uTex0, vUV, 0.0);
    else if (vUnit < 1.5) t = textureLod(uTex1, vUV, 0.0);
    else if (vUnit < 2.5) t = textureLod(uTex2, vUV, 0.0);
    else t = textureLod(uTex3, vUV, 0.0);
    fragColor = t * vColor;
}
)";

uint32_t Compile(GLenum type, const char* body) {
    GLuint s = glCreateShader(type);
    const char* sources[2] = {kVersion, body};
    glShaderSource(s, 2, sources, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader did not compile: {}", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

uint32_t Link(const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader program did not link: {}", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

Vector4 FogParams(const RenderSettings& s) {
    if (!s.fog) return {0, 0, 0, 0};
    return {s.fogStart, s.fogEnd, s.fogDensity, s.fogMode == RenderSettings::FogMode::Exponential ? 2.0f : 1.0f};
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init()) return nullptr;
    return r;
}

bool Renderer::Init() {
    static uint64_t contexts = 0;
    context = ++contexts;
    meshProgram = Link(kMeshVertex, kMeshFragment);
    spriteProgram = Link(kSpriteVertex, kSpriteFragment);
    canvasProgram = Link(kCanvasVertex, kCanvasFragment);
    if (!meshProgram || !spriteProgram || !canvasProgram) return false;
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    mu = {u(meshProgram, "uViewProj"),  u(meshProgram, "uLightDir"), u(meshProgram, "uLightColor"),
          u(meshProgram, "uAmbient"),   u(meshProgram, "uCameraPos"), u(meshProgram, "uFogColor"),
          u(meshProgram, "uFogParams")};
    // Every mesh's vertex array reads its per-object data from this one buffer, refilled each frame.
    glGenBuffers(1, &instanceVbo);
    su = {u(spriteProgram, "uViewProj"), u(spriteProgram, "uTex"), u(spriteProgram, "uCameraPos"),
          u(spriteProgram, "uFogColor"), u(spriteProgram, "uFogParams"), u(spriteProgram, "uUseFog")};

    canvasViewProj = u(canvasProgram, "uViewProj");
    glUseProgram(canvasProgram);
    for (int unit = 0; unit < kCanvasUnits; ++unit) glUniform1i(u(canvasProgram, ("uTex" + std::to_string(unit)).c_str()), unit);
    glUseProgram(0);

    // 2D layer: positions in pixels, uv, packed colour; the texture unit of each vertex apart.
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiEbo);
    glGenBuffers(1, &uiUnitVbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindBuffer(GL_ARRAY_BUFFER, uiUnitVbo);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);

    glGenVertexArrays(1, &worldVao);
    glGenBuffers(1, &worldVbo);
    glGenBuffers(1, &worldEbo);
    glBindVertexArray(worldVao);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, worldEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(WorldQuadVertex), reinterpret_cast<void*>(offsetof(WorldQuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(WorldQuadVertex), reinterpret_cast<void*>(offsetof(WorldQuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(WorldQuadVertex), reinterpret_cast<void*>(offsetof(WorldQuadVertex, color)));
    glBindVertexArray(0);
    pointTexture = Texture::Circle(64);
    return true;
}

Renderer::~Renderer() {
    // Meshes and textures outlive the renderer in caches; their GL objects go with this context
    // and a later renderer sees the context mark and uploads afresh.
    FreeReleased();
    glDeleteProgram(meshProgram);
    glDeleteProgram(spriteProgram);
    glDeleteProgram(canvasProgram);
    GLuint buffers[] = {uiVbo, uiEbo, worldVbo, worldEbo, instanceVbo, uiUnitVbo};
    glDeleteBuffers(6, buffers);
    GLuint vaos[] = {uiVao, worldVao};
    glDeleteVertexArrays(2, vaos);
}

void Renderer::FreeReleased() {
    for (const Mesh::GpuCache& g : Mesh::TakeReleasedGpu()) {
        if (g.context != context) continue;
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (const Texture::Released& t : Texture::TakeReleasedGpu())
        if (t.context == context) glDeleteTextures(1, &t.id);
}

void Renderer::SetPointTexture(std::shared_ptr<Texture> texture) {
    pointTexture = texture ? std::move(texture) : Texture::Circle(64);
}

void Renderer::DrawPoints(const PointSprite* p, size_t count) { points.insert(points.end(), p, p + count); }

void Renderer::BindMesh(const Mesh& mesh) {
    Mesh::GpuCache& g = mesh.Gpu();
    if (g.context != context) g = Mesh::GpuCache{};
    if (!g.vao) {
        g.context = context;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
        for (GLuint a = 1; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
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
        for (const Vector3& p : uploadVertices) r2 = std::max(r2, Math::SqrMagnitude(p - g.centre));
        g.radius = std::sqrt(r2);
    }
}

size_t Renderer::VertexKeyHash::operator()(const Vector3& p) const {
    uint32_t words[3];
    std::memcpy(words, &p, sizeof words);
    size_t h = 1469598103934665603ull;
    for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    return h;
}

bool Renderer::VertexKeyEqual::operator()(const Vector3& a, const Vector3& b) const {
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

void Renderer::BindTexture(const Texture* t) {
    if (!t) t = Texture::White().get();
    uint32_t& id = t->GpuId();
    if (t->GpuContext() != context) id = 0;
    if (!id) {
        t->GpuContext() = context;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t->IsAlphaOnly()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->Width(), t->Height(), 0, GL_RED, GL_UNSIGNED_BYTE, t->Pixels().data());
            GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Width(), t->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->Pixels().data());
        }
        GLint filter = t->Smooth() ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, id);
    }
}

void Renderer::RenderFrame(World& world, int width, int height) {
    FreeReleased();
    width = std::max(width, 1);
    height = std::max(height, 1);
    glViewport(0, 0, width, height);
    RenderSettings& settings = world.GetSystem<RenderSettings>();
    Camera* camera = Camera::Main();
    Color bg = camera && settings.useCameraBackground ? camera->backgroundColor : settings.backgroundColor;
    glDepthMask(GL_TRUE);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCount = 0;
    points.clear();

    if (camera) {
        camera->SetPixelSize(width, height);
        Matrix4 viewProj = camera->ViewProjectionMatrix();
        Vector3 camPos = camera->GetTransform().Position();
        Vector4 fog = FogParams(settings);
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
        glUseProgram(meshProgram);
        glUniformMatrix4fv(mu.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(mu.lightDir, 1, glm::value_ptr(lightDir));
        glUniform3fv(mu.lightColor, 1, glm::value_ptr(lightColor));
        glUniform3fv(mu.ambient, 1, glm::value_ptr(Vector3(settings.ambientColor)));
        glUniform3fv(mu.cameraPos, 1, glm::value_ptr(camPos));
        glUniform4fv(mu.fogColor, 1, glm::value_ptr(settings.fogColor));
        glUniform4fv(mu.fogParams, 1, glm::value_ptr(fog));
        DrawMeshes(world, *camera);
        glBindVertexArray(0);

        OnDrawWorld.Invoke(*this, *camera);
        DrawWorldQuads(*camera);
        // Hand the 3D pass to the driver now: a tiled software rasteriser then fills it on its
        // worker threads while this thread builds the 2D layer, instead of doing both in turn at
        // the swap. Harmless on a GPU.
        glFlush();
    }

    canvas.Begin(width, height);
    OnDrawOverlay.Invoke(canvas, Vector2{static_cast<float>(width), static_cast<float>(height)});
    DrawCanvas();
}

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

void Renderer::DrawMeshes(World& world, const Camera& camera) {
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
    for (MeshRenderer* r : list.Meshes()) {
        if (!r->visible || !r->mesh || r->mesh->Indices().empty()) continue;
        BindMesh(*r->mesh);  // uploads on first use, so the bounds are known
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
            transparents.push_back({drawn, Math::Distance(camPos, r->GetTransform().Position()), r});
        else
            opaque.push_back({drawn, Math::Distance(camPos, centre), r});
    }
    // Opaque: one instanced draw per mesh, nearest first inside it so depth testing rejects
    // hidden pixels early. Transparent: strictly back to front; a run of the same mesh is one draw.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? std::less<const Mesh*>()(a.mesh, b.mesh) : a.distance < b.distance;
    });
    std::sort(transparents.begin(), transparents.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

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

    DrawBatches(0, opaque.size());
    if (!transparents.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawBatches(opaque.size(), instances.size());
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void Renderer::DrawBatches(size_t first, size_t end) {
    auto meshAt = [&](size_t i) { return i < opaque.size() ? opaque[i].mesh : transparents[i - opaque.size()].mesh; };
    for (size_t i = first; i < end;) {
        const Mesh* mesh = meshAt(i);
        size_t j = i + 1;
        while (j < end && meshAt(j) == mesh) ++j;
        BindMesh(*mesh);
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

void Renderer::DrawWorldQuads(const Camera& camera) {
    World& world = camera.GetWorld();
    RenderList& list = world.GetSystem<RenderList>();
    worldQuads.clear();
    worldIndices.clear();
    worldQuadBatches.clear();
    const Quaternion camRot = camera.GetTransform().Rotation();
    const Vector3 camRight = camRot * Math::Right, camUp = camRot * Math::Up;
    auto quad = [&](const Texture* tex, const Vector3& centre, const Vector3& right, const Vector3& up, const Color& c) {
        if (worldQuadBatches.empty() || worldQuadBatches.back().texture != tex)
            worldQuadBatches.push_back({tex, static_cast<uint32_t>(worldIndices.size()), 0});
        auto base = static_cast<uint32_t>(worldQuads.size());
        uint32_t packed = Canvas2D::Pack(c);
        worldQuads.push_back({centre - right - up, {0, 0}, packed});
        worldQuads.push_back({centre + right - up, {1, 0}, packed});
        worldQuads.push_back({centre + right + up, {1, 1}, packed});
        worldQuads.push_back({centre - right + up, {0, 1}, packed});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) worldIndices.push_back(base + i);
        worldQuadBatches.back().count += 6;
    };
    for (SpriteRenderer* s : list.Sprites()) {
        if (!s->visible) continue;
        const Transform& t = s->GetTransform();
        Vector3 scale = t.LossyScale();
        Vector3 right = s->faceCamera ? camRight : t.Right(), up = s->faceCamera ? camUp : t.Up();
        Vector3 halfR = right * (s->size.x * scale.x * 0.5f), halfU = up * (s->size.y * scale.y * 0.5f);
        Vector3 centre = t.Position() + halfR * (1.0f - 2.0f * s->pivot.x) + halfU * (1.0f - 2.0f * s->pivot.y);
        quad(s->texture ? s->texture.get() : Texture::White().get(), centre, halfR, halfU, s->color);
    }
    for (const PointSprite& p : points) {
        float h = p.size * 0.5f;
        quad(pointTexture.get(), p.position, camRight * h, camUp * h, p.color);
    }
    if (worldQuads.empty()) return;

    RenderSettings& settings = world.GetSystem<RenderSettings>();
    Matrix4 viewProj = camera.ViewProjectionMatrix();
    Vector3 camPos = camera.GetTransform().Position();
    Vector4 fog = FogParams(settings);
    glUseProgram(spriteProgram);
    glUniformMatrix4fv(su.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(su.tex, 0);
    glUniform3fv(su.cameraPos, 1, glm::value_ptr(camPos));
    glUniform4fv(su.fogColor, 1, glm::value_ptr(settings.fogColor));
    glUniform4fv(su.fogParams, 1, glm::value_ptr(fog));
    glUniform1f(su.useFog, 1.0f);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(worldVao);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldQuads.size() * sizeof(WorldQuadVertex)), worldQuads.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldIndices.size() * sizeof(uint32_t)), worldIndices.data(), GL_STREAM_DRAW);
    for (const WorldQuadBatch& b : worldQuadBatches) {
        BindTexture(b.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.first) * sizeof(uint32_t)));
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void Renderer::DrawCanvas() {
    const std::vector<Canvas2D::Command>& commands = canvas.Commands();
    const std::vector<Vertex2D>& vertices = canvas.Vertices();
    const std::vector<uint32_t>& indices = canvas.Indices();
    if (commands.empty() || vertices.empty()) return;
    // Group runs of commands that need at most kCanvasUnits textures; painter's order is kept,
    // since a group is still drawn in index order.
    canvasGroups.clear();
    canvasUnits.assign(vertices.size(), 0);
    for (const Canvas2D::Command& c : commands) {
        if (c.indexCount == 0) continue;
        const Texture* t = c.texture ? c.texture : Texture::White().get();
        CanvasGroup* g = canvasGroups.empty() ? nullptr : &canvasGroups.back();
        int unit = -1;
        if (g)
            for (int k = 0; k < g->textureCount; ++k)
                if (g->textures[k] == t) unit = k;
        if (unit < 0 && g && g->textureCount < kCanvasUnits) {
            unit = g->textureCount++;
            g->textures[unit] = t;
        }
        if (unit < 0) {
            canvasGroups.push_back({{t}, 1, c.firstIndex, 0});
            g = &canvasGroups.back();
            unit = 0;
        }
        g->indexCount = c.firstIndex + c.indexCount - g->firstIndex;
        uint32_t end = std::min<uint32_t>(c.firstIndex + c.indexCount, static_cast<uint32_t>(indices.size()));
        for (uint32_t i = c.firstIndex; i < end; ++i)
            if (indices[i] < canvasUnits.size()) canvasUnits[indices[i]] = static_cast<uint8_t>(unit);
    }

    Matrix4 ortho = glm::ortho(0.0f, static_cast<float>(canvas.Width()), 0.0f, static_cast<float>(canvas.Height()), -1.0f, 1.0f);
    glUseProgram(canvasProgram);
    glUniformMatrix4fv(canvasViewProj, 1, GL_FALSE, glm::value_ptr(ortho));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex2D)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, uiUnitVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvasUnits.size()), canvasUnits.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STREAM_DRAW);
    for (const CanvasGroup& g : canvasGroups) {
        for (int k = 0; k < kCanvasUnits; ++k) {
            glActiveTexture(GL_TEXTURE0 + k);
            BindTexture(k < g.textureCount ? g.textures[k] : nullptr);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(g.firstIndex) * sizeof(uint32_t)));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, topDown.data() + y * row);
    return topDown;
}

}  // namespace Engine
