#pragma once

#include "engine/audio/ClipSynth.h"
#include "game/config/ConfigReader.h"

#include <string>
#include <vector>

namespace Sounds {

// How one clip is synthesised, as written in the sound table: a tone, sweep, noise bed, chord or
// note sequence, or a mix or chain of other recipes. Pitches are MIDI note numbers (60 = middle C,
// 0 = rest) so tunes read as music; sweeps are in Hz.
struct ClipRecipe {
    enum class Kind { Tone, Sweep, Noise, Chord, Sequence, Mix, Concat, Silence };
    struct NoteData {
        int midi = 0;  // 0: a rest
        float beats = 1.0f;
        float amplitude = 1.0f;
        void Read(Content::Scripts::Config::ConfigReader& r);
    };
    struct EnvelopeData {
        Engine::Envelope value;
        void Read(Content::Scripts::Config::ConfigReader& r);
    };

    // What a recipe that names no wave or level plays with.
    static constexpr Engine::Waveform DefaultWave = Engine::Waveform::Sine;
    static constexpr float DefaultAmplitude = 0.5f;  // peak level, 0..1: half, leaving room to mix

    Kind kind = Kind::Tone;
    Engine::Waveform wave = DefaultWave;
    int note = 69;
    float from = 440.0f;
    float to = 440.0f;
    float duration = 0.1f;
    float amplitude = DefaultAmplitude;
    float cutoff = 4000.0f;
    int seed = 1;
    float tempo = 120.0f;  // beats per minute of a sequence
    std::vector<int> chord;
    std::vector<NoteData> notes;
    std::vector<ClipRecipe> parts;
    std::vector<float> gains;
    EnvelopeData envelope;

    // A clip of this recipe: its length now, its samples on first need (or ahead, where a sound
    // device will play them). The recipe is copied into the clip and goes once it is made.
    Engine::AudioClipPtr Build(const std::string& name) const;
    // Samples of the clip, counted without synthesising.
    size_t SampleCount() const;
    // The clip's samples as floats; parts of a mix or chain stay floats until the whole is stored.
    std::vector<float> Render() const;
    void Read(Content::Scripts::Config::ConfigReader& r);

private:
    std::vector<Engine::Note> SequenceNotes() const;
};

}  // namespace Sounds

namespace Content::Scripts::Config {

template <>
struct EnumNames<Sounds::ClipRecipe::Kind> {
    using K = Sounds::ClipRecipe::Kind;
    static constexpr std::array<std::pair<std::string_view, K>, 8> values{{
        {"Tone", K::Tone},
        {"Sweep", K::Sweep},
        {"Noise", K::Noise},
        {"Chord", K::Chord},
        {"Sequence", K::Sequence},
        {"Mix", K::Mix},
        {"Concat", K::Concat},
        {"Silence", K::Silence},
    }};
};

template <>
struct EnumNames<Engine::Waveform> {
    using W = Engine::Waveform;
    static constexpr std::array<std::pair<std::string_view, W>, 4> values{{
        {"Sine", W::Sine},
        {"Square", W::Square},
        {"Triangle", W::Triangle},
        {"Saw", W::Saw},
    }};
};

}  // namespace Content::Scripts::Config
