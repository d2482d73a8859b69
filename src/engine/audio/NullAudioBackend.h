#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace Engine {

// Plays nothing; records every start and keeps track of what would be sounding, so tests and
// headless runs can check what was played, on which source, how loud and at what pitch.
class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clipName;
        std::string sourceName;
        float volume;  // the gain the voice started with
        float pitch;
        bool loop;
        double time;  // game clock at the start
    };
    struct PlayingVoice {
        VoiceId id;
        std::string clipName;
        std::string sourceName;
        float gain;
        float pan;
        float pitch;
        float position;  // seconds into the clip
    };

    const char* Name() const override { return "null"; }
    void Start(const VoiceStart& voice) override;
    void Update(VoiceId id, float gain, float pan, float pitch) override;
    void Stop(VoiceId id) override;
    // Advances the voices by the frame time × pitch; one-shots end at the clip's end.
    void EndFrame(float unscaledDeltaTime) override;

    const std::vector<PlayRecord>& Plays() const { return plays; }
    // A copy, for tests and tools.
    std::vector<PlayingVoice> Playing() const;
    const PlayingVoice* FindPlaying(std::string_view sourceName) const;
    void ClearRecords() { plays.clear(); }

private:
    struct Voice {
        PlayingVoice state;
        AudioClipPtr clip;
        bool loop;
    };
    std::vector<PlayRecord> plays;
    std::vector<Voice> voices;
};

}  // namespace Engine
