#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string>

namespace Engine {

class AudioSystem;

// Plays a clip from its object. Playback time runs on real (unscaled) frame time × pitch, the way
// the output hears it; a non-looping sound stops being IsPlaying() once Length() ÷ pitch has passed.
// Gain each frame: volume × group gain × distance attenuation, where the attenuation blends by
// spatialBlend between 1 (flat) and the inverse-distance roll-off from the listener:
// 1 within minDistance, minDistance ÷ distance beyond it, held at minDistance ÷ maxDistance past
// maxDistance. Disabling the component or deactivating its object stops it.
class AudioSource : public Component {
public:
    void SetClip(AudioClipPtr value) { clip = std::move(value); }
    const AudioClipPtr& Clip() const { return clip; }
    // Seconds of the clip at pitch 1; 0 without a clip.
    float ClipLength() const { return clip ? clip->Length() : 0.0f; }

    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // clamped to 0.05..4 (no reverse playback)
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);  // 0 flat .. 1 positioned
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    // minDistance above 0; maxDistance at least minDistance.
    void SetDistances(float minDist, float maxDist);
    bool loop = false;

    // Mixer group by name ("Music", "Fx", ...); unknown names play through the first group with a warning.
    void SetOutputGroup(std::string group) {
        outputGroup = std::move(group);
        groupLayout = UINT64_MAX;
    }
    const std::string& OutputGroup() const { return outputGroup; }

    // From the start (again, if playing). Without a clip: a warning and nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Seconds into the clip.
    float Time() const { return time; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioClipPtr clip;
    std::string outputGroup = "Fx";
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float time = 0.0f;
    VoiceId voice = 0;
    size_t playingIndex = 0;  // slot in AudioSystem's playing list
    uint64_t groupLayout = UINT64_MAX;
    int groupIndex = -1;
    bool playing = false;
};

}  // namespace Engine
