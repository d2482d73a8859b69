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
    // How an effect plays unless its caller says otherwise, and what a voice goes back to when it
    // returns to the pool.
    static constexpr float DefaultPitch = 1.0f;          // playback rate; 1 plays the clip as made
    static constexpr float DefaultMinDistance = 1.0f;    // metres within which a 3D effect is at full volume
    static constexpr float DefaultMaxDistance = 500.0f;  // metres beyond which it gets no quieter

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
