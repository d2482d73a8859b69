#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

using VoiceId = uint64_t;

// What the game asks the output to play: one voice per playing source.
struct VoiceStart {
    VoiceId id = 0;
    AudioClipPtr clip;
    std::string sourceName;  // the source's object, for records and logs
    float gain = 1.0f;       // volume × group gain × distance attenuation
    float pan = 0.0f;        // −1 left .. +1 right
    float pitch = 1.0f;
    bool loop = false;
    float startTime = 0.0f;  // seconds into the clip
    double worldTime = 0.0;  // game clock when started
};

// The sound output. The game side calls it from the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual void Start(const VoiceStart& voice) = 0;
    virtual void Update(VoiceId id, float gain, float pan, float pitch) = 0;
    virtual void Stop(VoiceId id) = 0;
    // A clip the game is going to play: an output that plays samples makes them ahead, off the
    // game thread. Outputs that only keep time (the null one) need nothing but the length.
    virtual void Prepare(const AudioClipPtr& /*clip*/) {}
    // Once per frame after the updates, with the real (unscaled) frame time.
    virtual void EndFrame(float /*unscaledDeltaTime*/) {}
};

// Headless or asked for null: the null backend. Otherwise SDL's default audio device, falling back
// to the null backend with one warning line when there is none.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless);

}  // namespace Engine
