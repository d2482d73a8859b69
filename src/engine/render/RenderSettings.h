#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {

// The look of the loaded scene: fog, ambient light, the sun and the clear colour. Scene builders
// and the sea levels set it; a scene switch puts the defaults back (each scene sets its own look).
class RenderSettings : public WorldSystem {
public:
    enum class FogMode { Linear, Exponential };

    explicit RenderSettings(World& world);
    // Settings of the running world; null when none runs.
    static RenderSettings* Current();

    bool fog = false;
    Color fogColor{0.5f, 0.7f, 0.8f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 20.0f;
    float fogEnd = 80.0f;
    float fogDensity = 0.03f;
    Color ambientColor{0.45f, 0.48f, 0.55f, 1.0f};
    // Direction the sunlight travels (from the sun toward the ground).
    Vector3 lightDirection = Math::Normalized(Vector3{-0.4f, -1.0f, 0.55f});
    Color lightColor{1.0f, 0.97f, 0.9f, 1.0f};
    float lightIntensity = 0.85f;
    // Used when the main camera does not set one, or there is no camera.
    bool useCameraBackground = true;
    Color backgroundColor{0.53f, 0.78f, 0.92f, 1.0f};

    // Soft ground shadows (BlobShadow): the height of the ground they lie on, and how dark the
    // middle of one is (0..1).
    float shadowGroundHeight = 0.0f;
    float shadowStrength = 0.45f;

    // How much of the fog colour covers a point at this distance from the camera (0..1).
    float FogFactor(float distance) const;
    void ResetToDefaults();
    void SceneUnloading(Scene&) override { ResetToDefaults(); }

    // False from a scene's load until its first frame has run the Starts of what it built: a scene
    // that sets itself up in Start (areas bought or not, the HUD's values) is not shown half made.
    bool SceneStarted() const;
    void SceneLoaded(Scene&) override;

private:
    RenderSettings() = default;
    const World* world = nullptr;
    bool sceneFresh = false;
    uint64_t sceneLoadedFrame = 0;
};

}  // namespace Engine
