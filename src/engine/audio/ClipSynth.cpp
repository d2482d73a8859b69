#include "engine/audio/ClipSynth.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Rate = static_cast<float>(AudioClip::SampleRate);
constexpr float TwoPi = 2.0f * Math::Pi;

float SafeDuration(float d) { return std::isfinite(d) ? std::clamp(d, 0.0f, ClipSynth::MaxDuration) : 0.0f; }
float SafeFrequency(float f) { return std::isfinite(f) ? std::clamp(f, 1.0f, Rate * 0.45f) : 1.0f; }
float SafeAmplitude(float a) { return std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }
size_t Samples(float duration) { return static_cast<size_t>(std::lround(SafeDuration(duration) * Rate)); }

// Oscillator value at a phase in cycles (0..1).
float Wave(Waveform w, float phase) {
    switch (w) {
        case Waveform::Sine: return std::sin(TwoPi * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Waveform::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// Envelope level at time t of a note lasting `total` seconds.
float EnvelopeAt(const Envelope& e, float t, float total) {
    float attack = std::max(e.attack, 0.0f), decay = std::max(e.decay, 0.0f), release = std::max(e.release, 0.0f);
    float sustain = Math::Clamp01(e.sustain);
    // Short notes: squeeze attack and release into the note.
    if (attack + release > total && attack + release > 0.0f) {
        float k = total / (attack + release);
        attack *= k;
        release *= k;
    }
    float level;
    if (t < attack) level = attack > 0.0f ? t / attack : 1.0f;
    else if (t < attack + decay) level = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
    else level = sustain;
    float untilEnd = total - t;
    if (untilEnd < release && release > 0.0f) level *= std::max(untilEnd, 0.0f) / release;
    return level;
}

// Renders an oscillator whose frequency at each sample comes from `freqAt`, into `out` (added).
template <class F>
void Render(std::vector<float>& out, size_t offset, size_t count, Waveform w, float amplitude, const Envelope& env,
            F freqAt) {
    float total = count / Rate;
    double phase = 0.0;
    for (size_t i = 0; i < count && offset + i < out.size(); ++i) {
        float t = i / Rate;
        out[offset + i] += amplitude * EnvelopeAt(env, t, total) * Wave(w, static_cast<float>(phase));
        phase += freqAt(t) / Rate;
        phase -= std::floor(phase);
    }
}

void Limit(std::vector<float>& s) {
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

float ClipSynth::NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

AudioClipPtr ClipSynth::Silence(std::string name, float duration) {
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(Samples(duration), 0.0f));
}

AudioClipPtr ClipSynth::Tone(std::string name, Waveform wave, float frequency, float duration, float amplitude,
                             Envelope env) {
    std::vector<float> s(Samples(duration), 0.0f);
    float f = SafeFrequency(frequency);
    Render(s, 0, s.size(), wave, SafeAmplitude(amplitude), env, [f](float) { return f; });
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Sweep(std::string name, Waveform wave, float from, float to, float duration, float amplitude,
                              Envelope env) {
    std::vector<float> s(Samples(duration), 0.0f);
    float f0 = SafeFrequency(from), f1 = SafeFrequency(to), total = std::max(s.size() / Rate, 1e-6f);
    float ratio = std::log(f1 / f0);
    Render(s, 0, s.size(), wave, SafeAmplitude(amplitude), env,
           [=](float t) { return f0 * std::exp(ratio * std::min(t / total, 1.0f)); });
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Noise(std::string name, float duration, float amplitude, float cutoff, Envelope env, uint32_t seed) {
    std::vector<float> s(Samples(duration), 0.0f);
    float total = s.size() / Rate, a = SafeAmplitude(amplitude);
    // One-pole low-pass coefficient for the cutoff.
    float alpha = 1.0f - std::exp(-TwoPi * SafeFrequency(cutoff) / Rate);
    uint32_t x = seed ? seed : 1u;
    float y = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        float white = static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
        y += alpha * (white - y);
        s[i] = a * EnvelopeAt(env, i / Rate, total) * y;
    }
    // The filter takes the level down; bring the burst back to the asked amplitude.
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 1e-6f)
        for (float& v : s) v *= a / peak;
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Chord(std::string name, Waveform wave, const std::vector<float>& frequencies, float duration,
                              float amplitude, Envelope env) {
    std::vector<float> s(Samples(duration), 0.0f);
    if (!frequencies.empty()) {
        float a = SafeAmplitude(amplitude) / static_cast<float>(frequencies.size());
        for (float f : frequencies) {
            float sf = SafeFrequency(f);
            Render(s, 0, s.size(), wave, a, env, [sf](float) { return sf; });
        }
    }
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Sequence(std::string name, Waveform wave, const std::vector<Note>& notes, float amplitude,
                                 Envelope env) {
    size_t total = 0;
    for (const Note& n : notes) total += Samples(n.duration);
    total = std::min(total, Samples(MaxDuration));
    std::vector<float> s(total, 0.0f);
    size_t at = 0;
    for (const Note& n : notes) {
        size_t count = Samples(n.duration);
        if (n.frequency > 0.0f && at < s.size()) {
            float f = SafeFrequency(n.frequency);
            Render(s, at, count, wave, SafeAmplitude(amplitude) * SafeAmplitude(n.amplitude), env,
                   [f](float) { return f; });
        }
        at += count;
    }
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Mix(std::string name, const std::vector<AudioClipPtr>& clips, const std::vector<float>& gains) {
    size_t longest = 0;
    for (const auto& c : clips)
        if (c) longest = std::max(longest, c->SampleCount());
    std::vector<float> s(longest, 0.0f);
    for (size_t k = 0; k < clips.size(); ++k) {
        if (!clips[k]) continue;
        float g = k < gains.size() && std::isfinite(gains[k]) ? gains[k] : 1.0f;
        const auto& src = clips[k]->Samples();
        for (size_t i = 0; i < src.size(); ++i) s[i] += g * src[i];
    }
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

AudioClipPtr ClipSynth::Concat(std::string name, const std::vector<AudioClipPtr>& clips) {
    std::vector<float> s;
    for (const auto& c : clips)
        if (c) s.insert(s.end(), c->Samples().begin(), c->Samples().end());
    if (s.size() > Samples(MaxDuration)) s.resize(Samples(MaxDuration));
    return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

}  // namespace Engine
