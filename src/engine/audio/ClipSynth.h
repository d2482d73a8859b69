#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain as a level 0..1. The release happens inside the
// note's duration, so a note never outlasts what was asked for.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

struct Note {
    float frequency = 0.0f;  // Hz; 0 is a rest
    float duration = 0.25f;  // seconds
    float amplitude = 1.0f;  // relative to the sequence amplitude
};

// Builds the game's sounds in code: tones, sweeps, noise bursts, chords, note sequences and their
// mixes. Durations are clamped to 0..MaxDuration and frequencies to the audible band below the
// Nyquist limit; a clip is never louder than ±1.
// The clip builders return clips whose length is known at once and whose samples are made on
// first need (see AudioClip). The Render functions give the same samples as floats, and the
// sample counts come without synthesising, for recipes that mix and chain parts before storing.
class ClipSynth {
public:
    static constexpr float MaxDuration = 60.0f;

    // Samples of a duration (clamped like every duration here).
    static size_t SampleCount(float duration);
    static size_t MaxSampleCount() { return SampleCount(MaxDuration); }
    // Notes one after another, cut at MaxDuration.
    static size_t SequenceSampleCount(const std::vector<Note>& notes);

    static std::vector<float> RenderTone(Waveform wave, float frequency, float duration, float amplitude, Envelope env);
    static std::vector<float> RenderSweep(Waveform wave, float from, float to, float duration, float amplitude,
                                          Envelope env);
    static std::vector<float> RenderNoise(float duration, float amplitude, float cutoff, Envelope env, uint32_t seed);
    static std::vector<float> RenderChord(Waveform wave, const std::vector<float>& frequencies, float duration,
                                          float amplitude, Envelope env);
    static std::vector<float> RenderSequence(Waveform wave, const std::vector<Note>& notes, float amplitude,
                                             Envelope env);
    // Adds `part` × gain into `sum`, which grows to the longer of the two. Limit the sum at the end.
    static void MixInto(std::vector<float>& sum, const std::vector<float>& part, float gain);
    // Appends `part`, stopping at MaxDuration.
    static void ConcatInto(std::vector<float>& chain, const std::vector<float>& part);
    // Clamps every sample to ±1.
    static void Limit(std::vector<float>& samples);

    static AudioClipPtr Tone(std::string name, Waveform wave, float frequency, float duration, float amplitude = 0.5f,
                             Envelope env = {});
    // Frequency glides exponentially from `from` to `to` (an even pitch glide to the ear).
    static AudioClipPtr Sweep(std::string name, Waveform wave, float from, float to, float duration,
                              float amplitude = 0.5f, Envelope env = {});
    // White noise through a one-pole low-pass at `cutoff` Hz; the same seed gives the same burst.
    static AudioClipPtr Noise(std::string name, float duration, float amplitude = 0.5f, float cutoff = 4000.0f,
                              Envelope env = {}, uint32_t seed = 1);
    // Notes played together; the sum is scaled by 1/count so it keeps the amplitude.
    static AudioClipPtr Chord(std::string name, Waveform wave, const std::vector<float>& frequencies, float duration,
                              float amplitude = 0.5f, Envelope env = {});
    // Notes one after another, each with the envelope: short music and ambience loops.
    static AudioClipPtr Sequence(std::string name, Waveform wave, const std::vector<Note>& notes,
                                 float amplitude = 0.5f, Envelope env = {});
    // Sums clips sample by sample (each with its gain); the length is the longest. Clipped to ±1.
    static AudioClipPtr Mix(std::string name, const std::vector<AudioClipPtr>& clips, const std::vector<float>& gains = {});
    static AudioClipPtr Concat(std::string name, const std::vector<AudioClipPtr>& clips);
    static AudioClipPtr Silence(std::string name, float duration);

    // Equal temperament, A4 (MIDI 69) = 440 Hz.
    static float NoteFrequency(int midiNote);
};

}  // namespace Engine
