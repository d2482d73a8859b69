/*
 * Resamples the live voices and sums them into one stereo buffer. Start, Update and Stop edit the
 * voice list between buffers; Mix then reads each voice's gain, pan and pitch once, ramps from the
 * gains the previous buffer ended on, and removes finished one-shots. Each voice carries its own
 * fractional position from one buffer to the next.
 */
#include "engine/audio/VoiceMixer.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Sweeps a quarter circle: pan -1 gives angle 0, so left gets gain × 1.41 and right gets nothing;
// pan 0 gives each side exactly `gain`.
void PanGains(float gain, float pan, float& left, float& right) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * Math::Pi * 0.25f;
    // Centre gives cos(45°) on both sides; scale so a centred voice plays at its gain on each side.
    left = gain * std::cos(angle) * std::sqrt(2.0f);
    right = gain * std::sin(angle) * std::sqrt(2.0f);
}
}  // namespace

VoiceMixer::VoiceMixer(int rate) : outputRate(rate > 0 ? rate : AudioClip::SampleRate) { voices.reserve(64); }

void VoiceMixer::Start(const VoiceStart& v) {
    if (!v.clip || v.clip->SampleCount() == 0) return;
    Stop(v.id);
    double position = std::max(0.0f, v.startTime) * AudioClip::SampleRate;
    voices.push_back({v.id, v.clip, position, v.gain, v.pan, v.pitch, 0.0f, 0.0f, v.loop, true});
}

void VoiceMixer::Update(VoiceId id, float gain, float pan, float pitch) {
    for (Voice& v : voices)
        if (v.id == id) {
            v.gain = gain;
            v.pan = pan;
            v.pitch = pitch;
        }
}

void VoiceMixer::Stop(VoiceId id) {
    voices.erase(std::remove_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; }), voices.end());
}

void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    if (frames <= 0) return;
    for (Voice& v : voices) {
        const int16_t* s = v.clip->ReadySamples();
        if (!s) continue;  // still being made: waits at its start
        const size_t size = v.clip->SampleCount();
        const double count = static_cast<double>(size);
        // Clip samples advanced per output frame: pitch 1.5 steps by 1.5 when the rates match, and
        // by 0.75 when the output rate is twice the clip's.
        const double step = std::max(v.pitch, 0.0f) * AudioClip::SampleRate / static_cast<double>(outputRate);
        float targetL, targetR;
        PanGains(v.gain, v.pan, targetL, targetR);
        // A new voice begins at its target gains, leaving its opening unsoftened; later buffers
        // start from the gains last reached.
        float startL = v.fresh ? targetL : v.appliedLeft, startR = v.fresh ? targetR : v.appliedRight;
        v.fresh = false;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= count) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, count);
            }
            size_t i = static_cast<size_t>(v.position);
            double frac = v.position - static_cast<double>(i);
            // The last sample blends towards the first in a loop, and towards itself in a
            // one-shot, which keeps the read inside the clip.
            size_t next = i + 1 < size ? i + 1 : (v.loop ? 0 : i);
            float a = AudioClip::Decode(s[i]), b = AudioClip::Decode(s[next]);
            float sample = static_cast<float>(a + (b - a) * frac);
            // Runs from 1/frames to 1, so the last frame lands on the target: 0.25, 0.5, 0.75, 1
            // for four frames.
            float k = static_cast<float>(f + 1) / frames;
            out[2 * f] += sample * (startL + (targetL - startL) * k);
            out[2 * f + 1] += sample * (startR + (targetR - startR) * k);
            v.position += step;
        }
        v.appliedLeft = targetL;
        v.appliedRight = targetR;
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [](const Voice& v) {
                                    return !v.loop && v.clip->IsReady() && v.position >= static_cast<double>(v.clip->SampleCount());
                                }),
                 voices.end());
    // Voices add up freely until here: two at 0.8 make 1.6, which is cut to 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine
