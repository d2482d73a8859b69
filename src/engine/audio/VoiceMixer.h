#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace Engine {

// Mixes playing voices into interleaved stereo float frames: linear-interpolation resampling for
// pitch and the output rate, constant-power pan, and a gain ramp across each buffer so volume
// changes do not click. Used on the audio thread by SdlAudioBackend; no threading of its own.
// A voice whose clip is not made yet waits silently at its start and plays once the clip is ready.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    void Start(const VoiceStart& voice);
    void Update(VoiceId id, float gain, float pan, float pitch);
    void Stop(VoiceId id);
    // Writes `frames` stereo frames (2 × frames floats), overwriting `out`. Finished one-shots drop out.
    void Mix(float* out, int frames);
    size_t VoiceCount() const { return voices.size(); }
    int OutputRate() const { return outputRate; }

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        double position;  // in clip samples
        float gain, pan, pitch;
        float appliedLeft, appliedRight;  // gains reached at the end of the last buffer
        bool loop;
        bool fresh;  // first buffer: no ramp from silence needed beyond the attack of the clip
    };
    int outputRate;
    std::vector<Voice> voices;
};

}  // namespace Engine
