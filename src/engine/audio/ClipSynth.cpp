/*
 * Synthesises simple sounds as float samples and wraps them as clips made on first need. The
 * Render functions do the work: they size a buffer from the duration, add oscillator or noise
 * samples shaped by an envelope, and keep the result within −1..1. The clip makers beneath them
 * compute only the length at once and capture their arguments in a callback that renders later.
 * Both sides count samples with the same functions, so the promised length and the rendered one
 * agree. Mix and Concat build on other clips, decoding them when their own samples are needed.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Rate = static_cast<float>(AudioClip::SampleRate);
constexpr float TwoPi = 2.0f * Math::Pi;

float SafeDuration(float d) { return std::isfinite(d) ? std::clamp(d, 0.0f, ClipSynth::MaxDuration) : 0.0f; }
// The top is 21600 Hz, under half the sample rate, so an oscillator moves less than half a cycle
// per sample.
float SafeFrequency(float f) { return std::isfinite(f) ? std::clamp(f, 1.0f, Rate * 0.45f) : 1.0f; }
float SafeAmplitude(float a) { return std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }

// Oscillator value at a phase in cycles (0..1).
float Wave(Waveform w, float phase) {
    switch (w) {
        case Waveform::Sine: return std::sin(TwoPi * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        // Rises from −1 at phase 0 to 1 at 0.5, then falls back to −1.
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
        // An attack of 0.1 s and a release of 0.3 s in a 0.2 s note are halved to 0.05 and 0.15,
        // so the release begins just as the attack ends.
        float k = total / (attack + release);
        attack *= k;
        release *= k;
    }
    float level;
    // With no decay the second branch can't be reached, so nothing is divided by zero.
    if (t < attack) level = attack > 0.0f ? t / attack : 1.0f;
    else if (t < attack + decay) level = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
    else level = sustain;
    float untilEnd = total - t;
    // The release scales whatever level the note has at that moment, so it also fades a note still
    // in its decay.
    if (untilEnd < release && release > 0.0f) level *= std::max(untilEnd, 0.0f) / release;
    return level;
}

// Renders an oscillator whose frequency at each sample comes from `freqAt`, into `out` (added).
template <class F>
void Render(std::vector<float>& out, size_t offset, size_t count, Waveform w, float amplitude, const Envelope& env,
            F freqAt) {
    // Taken from the full count, so a note cut off by the end of the buffer keeps its envelope
    // timing.
    float total = count / Rate;
    double phase = 0.0;
    for (size_t i = 0; i < count && offset + i < out.size(); ++i) {
        float t = i / Rate;
        out[offset + i] += amplitude * EnvelopeAt(env, t, total) * Wave(w, static_cast<float>(phase));
        // Adding up the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // while a sweep changes frequency. Dropping whole cycles holds it in the 0..1 range that
        // Wave expects.
        phase += freqAt(t) / Rate;
        phase -= std::floor(phase);
    }
}

}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
float ClipSynth::NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

size_t ClipSynth::SampleCount(float duration) { return static_cast<size_t>(std::lround(SafeDuration(duration) * Rate)); }

size_t ClipSynth::SequenceSampleCount(const std::vector<Note>& notes) {
    size_t total = 0;
    // Each note is rounded by itself, exactly as RenderSequence steps through them, so the sums
    // match.
    for (const Note& n : notes) total += SampleCount(n.duration);
    return std::min(total, MaxSampleCount());
}

void ClipSynth::Limit(std::vector<float>& s) {
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
}

std::vector<float> ClipSynth::RenderTone(Waveform wave, float frequency, float duration, float amplitude, Envelope env) {
    std::vector<float> s(SampleCount(duration), 0.0f);
    float f = SafeFrequency(frequency);
    Render(s, 0, s.size(), wave, SafeAmplitude(amplitude), env, [f](float) { return f; });
    Limit(s);
    return s;
}

std::vector<float> ClipSynth::RenderSweep(Waveform wave, float from, float to, float duration, float amplitude,
                                          Envelope env) {
    std::vector<float> s(SampleCount(duration), 0.0f);
    float f0 = SafeFrequency(from), f1 = SafeFrequency(to), total = std::max(s.size() / Rate, 1e-6f);
    // The sweep is even in pitch, not in hertz: from 200 to 800 Hz it passes 400 Hz at half time.
    // The floor of 1 Hz on both ends keeps the logarithm defined.
    float ratio = std::log(f1 / f0);
    Render(s, 0, s.size(), wave, SafeAmplitude(amplitude), env,
           [=](float t) { return f0 * std::exp(ratio * std::min(t / total, 1.0f)); });
    Limit(s);
    return s;
}

std::vector<float> ClipSynth::RenderNoise(float duration, float amplitude, float cutoff, Envelope env, uint32_t seed) {
    std::vector<float> s(SampleCount(duration), 0.0f);
    float total = s.size() / Rate, a = SafeAmplitude(amplitude);
    // One-pole low-pass coefficient for the cutoff.
    float alpha = 1.0f - std::exp(-TwoPi * SafeFrequency(cutoff) / Rate);
    // A zero state would stay zero through the shifts and xors below, so seed 0 acts as 1. The
    // same seed gives the same noise.
    uint32_t x = seed ? seed : 1u;
    float y = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        float white = static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
        // Moves the output part of the way to the new random value; a lower cutoff means a smaller
        // step and duller noise. At 1000 Hz the step is about 0.12.
        y += alpha * (white - y);
        s[i] = a * EnvelopeAt(env, i / Rate, total) * y;
    }
    // The filter takes the level down; bring the burst back to the asked amplitude.
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Skips empty or silent bursts, which have no peak to scale by.
    if (peak > 1e-6f)
        for (float& v : s) v *= a / peak;
    return s;
}

std::vector<float> ClipSynth::RenderChord(Waveform wave, const std::vector<float>& frequencies, float duration,
                                          float amplitude, Envelope env) {
    std::vector<float> s(SampleCount(duration), 0.0f);
    if (!frequencies.empty()) {
        // Sharing the amplitude out keeps the sum within it: four notes at 0.8 get 0.2 each.
        float a = SafeAmplitude(amplitude) / static_cast<float>(frequencies.size());
        for (float f : frequencies) {
            float sf = SafeFrequency(f);
            Render(s, 0, s.size(), wave, a, env, [sf](float) { return sf; });
        }
    }
    Limit(s);
    return s;
}

std::vector<float> ClipSynth::RenderSequence(Waveform wave, const std::vector<Note>& notes, float amplitude,
                                             Envelope env) {
    std::vector<float> s(SequenceSampleCount(notes), 0.0f);
    size_t at = 0;
    for (const Note& n : notes) {
        size_t count = SampleCount(n.duration);
        // A frequency of zero or less is a rest. It has to be caught before SafeFrequency, which
        // would raise it to 1 Hz; the position still moves on below.
        if (n.frequency > 0.0f && at < s.size()) {
            float f = SafeFrequency(n.frequency);
            Render(s, at, count, wave, SafeAmplitude(amplitude) * SafeAmplitude(n.amplitude), env,
                   [f](float) { return f; });
        }
        at += count;
    }
    Limit(s);
    return s;
}

void ClipSynth::MixInto(std::vector<float>& sum, const std::vector<float>& part, float gain) {
    // The sum grows to its longest part, and shorter parts leave the rest as it was.
    if (sum.size() < part.size()) sum.resize(part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) sum[i] += gain * part[i];
}

void ClipSynth::ConcatInto(std::vector<float>& chain, const std::vector<float>& part) {
    // The inner minimum stops the unsigned subtraction wrapping round when the chain is already at
    // or over the limit; the room is then 0 and nothing is added.
    const size_t room = MaxSampleCount() - std::min(chain.size(), MaxSampleCount());
    chain.insert(chain.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(std::min(room, part.size())));
}

AudioClipPtr ClipSynth::Silence(std::string name, float duration) {
    // The empty result is padded with zeros to the full length when the clip stores it.
    return std::make_shared<AudioClip>(std::move(name), SampleCount(duration), [] { return std::vector<float>{}; });
}

AudioClipPtr ClipSynth::Tone(std::string name, Waveform wave, float frequency, float duration, float amplitude,
                             Envelope env) {
    // Arguments are captured by value because the callback runs after this function has returned,
    // perhaps on another thread.
    return std::make_shared<AudioClip>(std::move(name), SampleCount(duration),
                                       [=] { return RenderTone(wave, frequency, duration, amplitude, env); });
}

AudioClipPtr ClipSynth::Sweep(std::string name, Waveform wave, float from, float to, float duration, float amplitude,
                              Envelope env) {
    return std::make_shared<AudioClip>(std::move(name), SampleCount(duration),
                                       [=] { return RenderSweep(wave, from, to, duration, amplitude, env); });
}

AudioClipPtr ClipSynth::Noise(std::string name, float duration, float amplitude, float cutoff, Envelope env, uint32_t seed) {
    return std::make_shared<AudioClip>(std::move(name), SampleCount(duration),
                                       [=] { return RenderNoise(duration, amplitude, cutoff, env, seed); });
}

AudioClipPtr ClipSynth::Chord(std::string name, Waveform wave, const std::vector<float>& frequencies, float duration,
                              float amplitude, Envelope env) {
    // The capture copies the whole frequency list, so the caller's vector need not live on.
    return std::make_shared<AudioClip>(std::move(name), SampleCount(duration), [=] {
        return RenderChord(wave, frequencies, duration, amplitude, env);
    });
}

AudioClipPtr ClipSynth::Sequence(std::string name, Waveform wave, const std::vector<Note>& notes, float amplitude,
                                 Envelope env) {
    return std::make_shared<AudioClip>(std::move(name), SequenceSampleCount(notes),
                                       [=] { return RenderSequence(wave, notes, amplitude, env); });
}

AudioClipPtr ClipSynth::Mix(std::string name, const std::vector<AudioClipPtr>& clips, const std::vector<float>& gains) {
    size_t longest = 0;
    for (const auto& c : clips)
        if (c) longest = std::max(longest, c->SampleCount());
    // The captured pointers keep the source clips alive until this one has been made.
    return std::make_shared<AudioClip>(std::move(name), longest, [clips, gains] {
        std::vector<float> s;
        for (size_t k = 0; k < clips.size(); ++k) {
            if (!clips[k]) continue;
            // Gains go by position, null clips included; a missing or non-finite gain counts as 1.
            float g = k < gains.size() && std::isfinite(gains[k]) ? gains[k] : 1.0f;
            MixInto(s, clips[k]->Decoded(), g);
        }
        // Limited once after all parts are in: 0.8 + 0.8 − 0.8 ends at 0.8, where clipping after
        // each part would leave 0.2.
        Limit(s);
        return s;
    });
}

AudioClipPtr ClipSynth::Concat(std::string name, const std::vector<AudioClipPtr>& clips) {
    size_t total = 0;
    for (const auto& c : clips)
        if (c) total += c->SampleCount();
    // The length is capped just as ConcatInto caps the samples, so whatever passes the limit is
    // cut from the end.
    return std::make_shared<AudioClip>(std::move(name), std::min(total, MaxSampleCount()), [clips] {
        std::vector<float> s;
        for (const auto& c : clips)
            if (c) ConcatInto(s, c->Decoded());
        return s;
    });
}

}  // namespace Engine
