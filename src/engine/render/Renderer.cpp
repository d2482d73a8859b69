#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

std::unique_ptr<Renderer> Renderer::Create() {
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init()) return nullptr;
    return r;
}

bool Renderer::Init() {
    gpu.Init();
    // All three are tried, so one start logs every shader that does not build.
    bool meshes = meshPass.Init();
    bool sprites = spritePass.Init();
    bool layer = canvasPass.Init();
    if (!meshes || !sprites || !layer) return false;
    pointTexture = Texture::Circle(64);
    shadowTexture = Texture::SoftDisc(64);
    return true;
}

Renderer::~Renderer() {
    // Meshes and textures outlive the renderer in caches; their GL objects go with this context
    // and a later renderer sees the context mark and uploads afresh.
    gpu.FreeReleased();
    meshPass.Release();
    spritePass.Release();
    canvasPass.Release();
}

void Renderer::SetPointTexture(std::shared_ptr<Texture> texture) {
    pointTexture = texture ? std::move(texture) : Texture::Circle(64);
}

void Renderer::DrawPoints(const PointSprite* p, size_t count) { points.insert(points.end(), p, p + count); }

bool Renderer::RenderFrame(World& world, int width, int height) {
    gpu.FreeReleased();
    width = std::max(width, 1);
    height = std::max(height, 1);
    glViewport(0, 0, width, height);
    RenderSettings& settings = world.GetSystem<RenderSettings>();
    Camera* camera = Camera::Main();
    Color bg = camera && settings.useCameraBackground ? camera->backgroundColor : settings.backgroundColor;
    glDepthMask(GL_TRUE);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshPass.ResetCounts();
    points.clear();
    if (!settings.SceneStarted()) return false;

    if (camera) {
        camera->SetPixelSize(width, height);
        meshPass.Draw(world, *camera, settings, lodPixelError, gpu);
        worldLayers.Begin();
        DrawShadows(world, settings);
        OnDrawWorldLayers.Invoke(worldLayers, *camera);
        worldLayers.EndLayer();
        canvasPass.DrawLayers(worldLayers, camera->ViewProjectionMatrix(), gpu);
        OnDrawWorld.Invoke(*this, *camera);
        spritePass.Draw(*camera, points, pointTexture.get(), gpu);
        // Hand the 3D pass to the driver now: a tiled software rasteriser then fills it on its
        // worker threads while this thread builds the 2D layer, instead of doing both in turn at
        // the swap. Harmless on a GPU.
        glFlush();
    }

    canvas.Begin(width, height);
    OnDrawOverlay.Invoke(canvas, Vector2{static_cast<float>(width), static_cast<float>(height)});
    canvasPass.Draw(canvas, gpu);
    return true;
}

void Renderer::DrawShadows(World& world, const RenderSettings& settings) {
    // Above this height a caster leaves no shadow; between, it fades out.
    constexpr float FadeHeight = 3.0f;  // metres over the ground
    // Casters closer than this share one disc (stacks, piles).
    constexpr float Cell = 0.3f;  // metres
    const float ground = settings.shadowGroundHeight;
    const float strength = Math::Clamp01(std::isfinite(settings.shadowStrength) ? settings.shadowStrength : 0.0f);
    if (strength <= 0.0f) return;
    blobs.clear();
    for (const BlobShadow* s : world.GetSystem<RenderList>().Shadows()) {
        const Vector3 p = s->GetTransform().Position();
        const float h = p.y - ground;
        if (!std::isfinite(h) || h < -0.05f || h > FadeHeight || !(s->radius > 0.0f) || !std::isfinite(s->radius)) continue;
        const float alpha = strength * Math::Clamp01(s->strength) * (1.0f - std::max(h, 0.0f) / FadeHeight);
        if (alpha <= 0.004f) continue;
        blobs.push_back({p.x, p.z, s->radius, alpha, static_cast<int64_t>(std::floor(p.x / Cell)),
                         static_cast<int64_t>(std::floor(p.z / Cell))});
    }
    if (blobs.empty()) return;
    // One disc per cell: the biggest and darkest of its casters, at the place of the one furthest
    // to the left (a full order, so the same every run whatever the list's order).
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) {
        return std::tie(a.cellX, a.cellZ, a.x, a.z, a.radius, a.alpha) < std::tie(b.cellX, b.cellZ, b.x, b.z, b.radius, b.alpha);
    });
    // The plane of the ground: 2D (x, y) lands on world (x, ground, y).
    Matrix4 toWorld(1.0f);
    toWorld[1] = Vector4{0.0f, 0.0f, 1.0f, 0.0f};
    toWorld[2] = Vector4{0.0f, 1.0f, 0.0f, 0.0f};
    toWorld[3] = Vector4{0.0f, ground + 0.004f, 0.0f, 1.0f};
    Canvas2D& layer = worldLayers.BeginLayer(toWorld);
    for (size_t i = 0; i < blobs.size();) {
        Blob b = blobs[i];
        size_t j = i + 1;
        for (; j < blobs.size() && blobs[j].cellX == b.cellX && blobs[j].cellZ == b.cellZ; ++j) {
            b.radius = std::max(b.radius, blobs[j].radius);
            b.alpha = std::max(b.alpha, blobs[j].alpha);
        }
        layer.DrawImage({b.x - b.radius, b.z - b.radius, b.radius * 2.0f, b.radius * 2.0f}, shadowTexture,
                        {0.0f, 0.0f, 0.0f, b.alpha});
        i = j;
    }
    worldLayers.EndLayer();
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
