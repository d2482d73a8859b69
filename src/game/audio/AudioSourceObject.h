#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class AudioSource;
}

namespace Content::Audio {

// One pooled effect voice: an audio source on an object that is active while it plays.
class AudioSourceObject : public Engine::Component {
public:
    void Awake() override;

    Engine::AudioSource* AudioSource() const { return audioSource; }

    // Activates the object at `position` and starts the clip with these settings.
    void Init(Engine::AudioClipPtr clip, float volume, bool is3DSound, const Engine::Vector3& position, float pitch,
              float minDist, float maxDist);
    // Stops, resets the source and deactivates the object, which gives it back to the pool.
    void Disable();

private:
    Engine::AudioSource* audioSource = nullptr;
};

}  // namespace Content::Audio
