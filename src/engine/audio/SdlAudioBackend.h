#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipSynthQueue.h"
#include "engine/audio/VoiceMixer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// Real sound through SDL's default audio device: float32 stereo at 48 kHz. The game thread queues
// commands under a mutex; SDL's audio thread takes the queue at the start of each buffer and mixes
// without holding the lock, so neither side waits on the other for long.
// Clips are made on worker threads (Prepare, and at once for one that is started unmade): a
// looping track started before its clip is made starts when it is ready; a one-shot effect asked
// for then is skipped with a debug line (it would land late, off its moment).
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False, with the reason in `error`, when there is no device.
    bool Open(std::string* error = nullptr);
    bool IsOpen() const { return device != 0; }

    const char* Name() const override { return "sdl"; }
    void Start(const VoiceStart& voice) override;
    void Update(VoiceId id, float gain, float pan, float pitch) override;
    void Stop(VoiceId id) override;
    void Prepare(const AudioClipPtr& clip) override;

private:
    struct Command {
        enum class Kind { Start, Update, Stop } kind;
        VoiceStart start;  // Start only
        VoiceId id;
        float gain, pan, pitch;
    };
    static void Callback(void* self, uint8_t* stream, int length);
    void Push(Command c);

    ClipSynthQueue synth;
    uint32_t device = 0;
    bool subsystemStarted = false;
    std::unique_ptr<VoiceMixer> mixer;  // audio thread only, once open
    std::mutex lock;
    std::vector<Command> pending;  // game thread -> audio thread, under `lock`
    std::vector<Command> taken;    // audio thread only
};

}  // namespace Engine
