#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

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

void Renderer::RenderFrame(World& world, int width, int height) {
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

    if (camera) {
        camera->SetPixelSize(width, height);
        meshPass.Draw(world, *camera, settings, lodPixelError, gpu);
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
