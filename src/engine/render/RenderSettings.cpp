#include "engine/render/RenderSettings.h"

#include <cmath>

namespace Engine {

RenderSettings::RenderSettings(World& w) : world(&w) {}

void RenderSettings::SceneLoaded(Scene&) {
    sceneFresh = true;
    sceneLoadedFrame = world ? world->GetTime().frameCount : 0;
}

bool RenderSettings::SceneStarted() const {
    // Starts run at the top of the next frame's update, so one frame step after the load is enough.
    return !sceneFresh || !world || world->GetTime().frameCount > sceneLoadedFrame;
}

RenderSettings* RenderSettings::Current() {
    World* w = World::Current();
    return w ? &w->GetSystem<RenderSettings>() : nullptr;
}

float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 0.0f;
    if (fogMode == FogMode::Exponential) return Math::Clamp01(1.0f - std::exp(-fogDensity * std::max(distance, 0.0f)));
    if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
    return Math::Clamp01((distance - fogStart) / (fogEnd - fogStart));
}

void RenderSettings::ResetToDefaults() {
    const RenderSettings defaults;
    // Copy fields only: the system itself stays registered with its world.
    fog = defaults.fog;
    fogColor = defaults.fogColor;
    fogMode = defaults.fogMode;
    fogStart = defaults.fogStart;
    fogEnd = defaults.fogEnd;
    fogDensity = defaults.fogDensity;
    ambientColor = defaults.ambientColor;
    lightDirection = defaults.lightDirection;
    lightColor = defaults.lightColor;
    lightIntensity = defaults.lightIntensity;
    useCameraBackground = defaults.useCameraBackground;
    backgroundColor = defaults.backgroundColor;
    shadowGroundHeight = defaults.shadowGroundHeight;
    shadowStrength = defaults.shadowStrength;
}

}  // namespace Engine
