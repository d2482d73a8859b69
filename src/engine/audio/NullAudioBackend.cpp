/*
 * Simulates playback without output by keeping a log of starts and a list of live voices. Start
 * adds to both, Update and Stop touch only the live list, and EndFrame moves each voice's clock
 * and drops the one-shots that have run out.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::vector<NullAudioBackend::PlayingVoice> NullAudioBackend::Playing() const {
    std::vector<PlayingVoice> out;
    for (const Voice& v : voices) out.push_back(v.state);
    return out;
}

void NullAudioBackend::Start(const VoiceStart& voice) {
    if (!voice.clip) return;
    plays.push_back({voice.clip->Name(), voice.sourceName, voice.gain, voice.pitch, voice.loop, voice.worldTime});
    // A start with an id already in use replaces that voice but still adds a second play record.
    Stop(voice.id);
    voices.push_back({{voice.id, voice.clip->Name(), voice.sourceName, voice.gain, voice.pan, voice.pitch, voice.startTime},
                      voice.clip, voice.loop});
}

void NullAudioBackend::Update(VoiceId id, float gain, float pan, float pitch) {
    for (Voice& v : voices)
        if (v.state.id == id) {
            v.state.gain = gain;
            v.state.pan = pan;
            v.state.pitch = pitch;
        }
}

void NullAudioBackend::Stop(VoiceId id) {
    auto it = std::remove_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.state.id == id; });
    if (it == voices.end()) return;
    voices.erase(it, voices.end());
}

void NullAudioBackend::EndFrame(float unscaledDeltaTime) {
    bool ended = false;
    for (Voice& v : voices) {
        float length = v.clip->Length();
        // Position counts clip seconds: a 0.5 s frame at pitch 2 advances it by 1. A negative
        // frame time counts as zero.
        v.state.position += std::max(unscaledDeltaTime, 0.0f) * v.state.pitch;
        if (v.loop && length > 0.0f) {
            // Keeps the overshoot, so a 2 s loop that reaches 2.3 continues from 0.3.
            v.state.position = std::fmod(v.state.position, length);
        } else if (v.state.position >= length) {
            ended = true;
            v.state.position = -1.0f;  // marks the end
        }
    }
    if (ended) voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return v.state.position < 0.0f; }),
                            voices.end());
}

// The pointer refers into `voices`, so use it before the next Start, Stop or EndFrame.
const NullAudioBackend::PlayingVoice* NullAudioBackend::FindPlaying(std::string_view sourceName) const {
    for (const Voice& v : voices)
        if (v.state.sourceName == sourceName) return &v.state;
    return nullptr;
}

}  // namespace Engine
