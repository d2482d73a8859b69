#include "engine/render/RendererShaders.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

#include <epoxy/gl.h>

namespace Engine::RendererShaders {

namespace {

// Desktop GL 3.3 core header; the bodies below stay inside what GLES 3.0 accepts, so a mobile or
// browser build only swaps this line for "#version 300 es" plus a precision statement.
constexpr const char* kVersion = "#version 330 core\n";

// Every mesh is faceted (the low-poly look), so the vertices carry positions only and each pixel
// takes its face's normal from how the world position changes across the screen: corners that
// share a position are one vertex whatever faces meet there, which roughly halves the vertices
// a software vertex stage shades, and non-uniform scale needs no normal matrix.
constexpr const char* kMeshVertex = R"(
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

constexpr const char* kMeshFragment = R"(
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

constexpr const char* kSpriteVertex = R"(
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

constexpr const char* kSpriteFragment = R"(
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
constexpr const char* kCanvasVertex = R"(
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

constexpr const char* kCanvasFragment = R"(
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

}  // namespace

uint32_t MeshProgram() { return Link(kMeshVertex, kMeshFragment); }
uint32_t SpriteProgram() { return Link(kSpriteVertex, kSpriteFragment); }
uint32_t CanvasProgram() { return Link(kCanvasVertex, kCanvasFragment); }

Vector4 FogParams(const RenderSettings& s) {
    if (!s.fog) return {0, 0, 0, 0};
    return {s.fogStart, s.fogEnd, s.fogDensity, s.fogMode == RenderSettings::FogMode::Exponential ? 2.0f : 1.0f};
}

}  // namespace Engine::RendererShaders
