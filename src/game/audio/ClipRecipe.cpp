/*
 * Reads a description of a synthesised sound from configuration and turns it into an audio clip.
 * Read fills the fields that belong to the chosen kind, Build wraps the recipe in a clip, and
 * Render produces the samples through ClipSynth. SampleCount works out the length without
 * rendering, so its cases have to stay in step with those of Render. Mix and Concat hold further
 * recipes as parts, which makes both methods recursive.
 */
#include "game/audio/ClipRecipe.h"

#include <algorithm>
#include <array>

namespace Sounds {

using Content::Scripts::Config::ConfigReader;
using Content::Scripts::Config::Range;

void ClipRecipe::NoteData::Read(ConfigReader& r) {
    // Zero is allowed here, unlike in Tone and Chord, because SequenceNotes turns it into
    // frequency 0.
    r.Read("midi", midi, Range<int>{0, 127});
    r.ReadOr("beats", beats, 1.0f, Range<float>{0.0625f, 64.0f});
    r.ReadOr("amplitude", amplitude, 1.0f, Range<float>{0.0f, 1.0f});
}

void ClipRecipe::EnvelopeData::Read(ConfigReader& r) {
    r.ReadOr("attack", value.attack, 0.005f, Range<float>{0.0f, 10.0f});
    r.ReadOr("decay", value.decay, 0.0f, Range<float>{0.0f, 10.0f});
    r.ReadOr("sustain", value.sustain, 1.0f, Range<float>{0.0f, 1.0f});
    r.ReadOr("release", value.release, 0.02f, Range<float>{0.0f, 10.0f});
}

void ClipRecipe::Read(ConfigReader& r) {
    // Read first, because the kind decides which of the other keys are looked at.
    r.Read("kind", kind);
    // Each kind reads only its own keys, so a key of another kind is reported as unknown.
    const Range<float> seconds{0.001f, Engine::ClipSynth::MaxDuration};
    const Range<float> level{0.0f, 1.0f};
    const Range<float> hertz{20.0f, 20000.0f};
    auto readEnvelope = [&] {
        // Without the key the envelope keeps the value it already has.
        if (r.Has("envelope")) r.Read("envelope", envelope);
    };
    switch (kind) {
        case Kind::Tone:
            r.ReadOr("wave", wave, DefaultWave);
            r.Read("note", note, Range<int>{1, 127});
            r.Read("duration", duration, seconds);
            r.ReadOr("amplitude", amplitude, DefaultAmplitude, level);
            readEnvelope();
            break;
        case Kind::Sweep:
            r.ReadOr("wave", wave, DefaultWave);
            r.Read("from", from, hertz);
            r.Read("to", to, hertz);
            r.Read("duration", duration, seconds);
            r.ReadOr("amplitude", amplitude, DefaultAmplitude, level);
            readEnvelope();
            break;
        case Kind::Noise:
            r.Read("duration", duration, seconds);
            r.ReadOr("amplitude", amplitude, DefaultAmplitude, level);
            r.Read("cutoff", cutoff, hertz);
            r.ReadOr("seed", seed, 1, Range<int>{0, 2147483647});
            readEnvelope();
            break;
        case Kind::Chord:
            r.ReadOr("wave", wave, DefaultWave);
            r.Read("chord", chord);
            // An empty list would leave the chord with no frequencies to render.
            if (chord.empty()) r.Fail("chord", "expected at least one note");
            for (int n : chord)
                if (n < 1 || n > 127) r.Fail("chord", "expected MIDI notes from 1 to 127, found " + std::to_string(n));
            r.Read("duration", duration, seconds);
            r.ReadOr("amplitude", amplitude, DefaultAmplitude, level);
            readEnvelope();
            break;
        case Kind::Sequence:
            r.ReadOr("wave", wave, DefaultWave);
            r.Read("tempo", tempo, Range<float>{20.0f, 1200.0f});
            r.Read("notes", notes);
            if (notes.empty()) r.Fail("notes", "expected at least one note");
            r.ReadOr("amplitude", amplitude, DefaultAmplitude, level);
            readEnvelope();
            break;
        case Kind::Mix:
        // The two kinds share their parts, but only Mix has gains. Neither reads an amplitude or
        // an envelope, so loudness and shape come from the parts themselves.
        case Kind::Concat:
            r.Read("parts", parts);
            if (parts.empty()) r.Fail("parts", "expected at least one part");
            if (kind == Kind::Mix) {
                r.ReadOr("gains", gains, std::vector<float>{});
                // Gains are matched to parts by position, so the list is either left out or has
                // one entry for each part: three parts need three gains.
                if (!gains.empty() && gains.size() != parts.size())
                    r.Fail("gains", "expected one gain per part (" + std::to_string(parts.size()) + ")");
                for (float g : gains)
                    if (g < 0.0f || g > 1.0f) r.Fail("gains", "expected gains from 0 to 1");
            }
            break;
        case Kind::Silence:
            r.Read("duration", duration, seconds);
            break;
    }
}

Engine::AudioClipPtr ClipRecipe::Build(const std::string& name) const {
    // The function captures a copy of the whole recipe, parts included, so the clip can still
    // render after this object is gone. The length is worked out now, the samples only when the
    // function is called.
    return std::make_shared<Engine::AudioClip>(name, SampleCount(), [recipe = *this] { return recipe.Render(); });
}

std::vector<Engine::Note> ClipRecipe::SequenceNotes() const {
    using Engine::ClipSynth;
    // Seconds per beat: a tempo of 120 gives 0.5, so a note of 1.5 beats lasts 0.75 seconds.
    const float beat = 60.0f / tempo;
    std::vector<Engine::Note> seq;
    seq.reserve(notes.size());
    // Note 0 bypasses NoteFrequency, since in MIDI numbering 0 is a real, very low pitch, and gets
    // frequency 0 instead.
    for (const NoteData& n : notes)
        seq.push_back({n.midi > 0 ? ClipSynth::NoteFrequency(n.midi) : 0.0f, n.beats * beat, n.amplitude});
    return seq;
}

size_t ClipRecipe::SampleCount() const {
    using Engine::ClipSynth;
    switch (kind) {
        case Kind::Tone:
        case Kind::Sweep:
        case Kind::Noise:
        case Kind::Chord:
        case Kind::Silence:
            return ClipSynth::SampleCount(duration);
        case Kind::Sequence:
            // Built from the same SequenceNotes as the rendering, so both work from identical note
            // lengths.
            return ClipSynth::SequenceSampleCount(SequenceNotes());
        case Kind::Mix: {
            // Parts of a mix start together, so the longest one sets the length: 1000 and 3000
            // samples give 3000, where Concat would give 4000.
            size_t longest = 0;
            for (const ClipRecipe& p : parts) longest = std::max(longest, p.SampleCount());
            return longest;
        }
        case Kind::Concat: {
            size_t total = 0;
            for (const ClipRecipe& p : parts) total += p.SampleCount();
            // Each part is limited by its own duration, but a chain of them can add up to more, so
            // the total is capped at the synthesiser's maximum.
            return std::min(total, ClipSynth::MaxSampleCount());
        }
    }
    return 0;
}

std::vector<float> ClipRecipe::Render() const {
    using Engine::ClipSynth;
    const Engine::Envelope env = envelope.value;
    switch (kind) {
        case Kind::Tone:
            return ClipSynth::RenderTone(wave, ClipSynth::NoteFrequency(note), duration, amplitude, env);
        case Kind::Sweep:
            return ClipSynth::RenderSweep(wave, from, to, duration, amplitude, env);
        case Kind::Noise:
            // The seed is read as 0 or above, so the cast to unsigned keeps its value.
            return ClipSynth::RenderNoise(duration, amplitude, cutoff, env, static_cast<uint32_t>(seed));
        case Kind::Chord: {
            std::vector<float> freqs;
            freqs.reserve(chord.size());
            for (int n : chord) freqs.push_back(ClipSynth::NoteFrequency(n));
            return ClipSynth::RenderChord(wave, freqs, duration, amplitude, env);
        }
        case Kind::Sequence:
            return ClipSynth::RenderSequence(wave, SequenceNotes(), amplitude, env);
        case Kind::Mix: {
            // One part at a time: only the sum and the part being added are held.
            std::vector<float> sum;
            // Parts without a gain are added at 1, which covers the case where the list was left
            // out.
            for (size_t i = 0; i < parts.size(); ++i)
                ClipSynth::MixInto(sum, parts[i].Render(), i < gains.size() ? gains[i] : 1.0f);
            // Limiting waits until all parts are in, because it is the sum that can grow too loud;
            // limiting after each part would make the result depend on their order.
            ClipSynth::Limit(sum);
            return sum;
        }
        case Kind::Concat: {
            std::vector<float> chain;
            // Reserving the full length up front avoids regrowing and copying the buffer as parts
            // are appended.
            chain.reserve(SampleCount());
            for (const ClipRecipe& p : parts) ClipSynth::ConcatInto(chain, p.Render());
            return chain;
        }
        case Kind::Silence:
            return std::vector<float>(ClipSynth::SampleCount(duration), 0.0f);
    }
    // Each kind handled above returns from its own case, so this is reached only by a value
    // outside them and yields no samples, matching the 0 from SampleCount.
    return {};
}

}  // namespace Sounds
