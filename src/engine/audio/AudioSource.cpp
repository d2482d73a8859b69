/*
 * Holds one source's settings and passes Play and Stop on to the AudioSystem, which owns the voice
 * and the playback clock. Setters replace values that are not finite with defaults, because a NaN
 * would pass straight through std::clamp.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetVolume(float value) { volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
void AudioSource::SetPitch(float value) { pitch = std::isfinite(value) ? std::clamp(value, 0.05f, 4.0f) : 1.0f; }
void AudioSource::SetSpatialBlend(float value) { spatialBlend = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetDistances(float minDist, float maxDist) {
    minDistance = std::isfinite(minDist) && minDist > 0.0f ? minDist : 1.0f;
    // Uses the minimum just settled above, so distances of 5 and 2 become 5 and 5.
    maxDistance = std::isfinite(maxDist) ? std::max(maxDist, minDistance) : std::max(500.0f, minDistance);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '{}': Play without a clip", GetGameObject().Name());
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': Play on an inactive source", GetGameObject().Name());
        return;
    }
    GetWorld().GetSystem<AudioSystem>().StartSource(*this);
}

void AudioSource::Stop() {
    // Lets OnDisable and OnDestroy both call this, the second call doing nothing.
    if (!playing) return;
    if (auto* sys = GetWorld().FindSystem<AudioSystem>()) sys->StopSource(*this);
    // Reset here too, since there may be no system left to do it.
    playing = false;
    time = 0.0f;
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
