/*
 * Checks sound synthesis without a sound card by rendering clips and measuring their samples.
 * Synthesised clips know their length up front but make samples on demand: when asked for them,
 * through a background queue, or by Prepare. The mixer tests feed clips to VoiceMixer and read the
 * interleaved stereo buffer it fills. Sample positions written as plain numbers count 48000 to the
 * second, so 12000 is a quarter of a second.
 */
#include "engine/audio/ClipSynth.h"
#include "engine/audio/ClipSynthQueue.h"
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <mutex>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Frequency from upward zero crossings over a sample range.
float MeasuredFrequency(const AudioClip& clip, size_t from, size_t to) {
    // A tone crosses once per cycle, so the result moves in steps of one over the window's length:
    // 2 Hz for half a second, 10 Hz for a tenth. Tolerances have to leave room for that.
    const std::vector<float> s = clip.Decoded();
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings / (static_cast<float>(to - from) / AudioClip::SampleRate);
}

AudioClipPtr Constant(float value, float seconds) {
    return std::make_shared<AudioClip>("dc", std::vector<float>(static_cast<size_t>(seconds * AudioClip::SampleRate), value));
}

}  // namespace

TEST(ClipSynth, TonesHaveTheirPitchLengthAndEnvelope) {
    struct Case {
        Waveform wave;
        float frequency;
    };
    for (Case c : {Case{Waveform::Sine, 440.0f}, Case{Waveform::Square, 220.0f}, Case{Waveform::Triangle, 660.0f},
                   Case{Waveform::Saw, 110.0f}}) {
        auto clip = ClipSynth::Tone("t", c.wave, c.frequency, 0.5f, 0.4f);
        EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
        // The 2 Hz part covers one crossing gained or lost over the half second, and the 2% part
        // scales with pitch: at 440 Hz the limit is 10.8 Hz.
        EXPECT_NEAR(MeasuredFrequency(*clip, 0, clip->SampleCount()), c.frequency, c.frequency * 0.02f + 2.0f);
        EXPECT_LE(clip->Peak(), 0.4f + 1e-5f);
        EXPECT_GT(clip->Peak(), 0.3f);
        // Attack from and release to silence: no click at either end.
        EXPECT_LT(std::fabs(clip->Decoded().front()), 0.01f);
        EXPECT_LT(std::fabs(clip->Decoded().back()), 0.01f);
    }
    EXPECT_NEAR(ClipSynth::NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_NEAR(ClipSynth::NoteFrequency(81), 880.0f, 1e-2f);
}

TEST(ClipSynth, SweepGlidesFromOneFrequencyToTheOther) {
    auto clip = ClipSynth::Sweep("s", Waveform::Sine, 200.0f, 800.0f, 1.0f);
    const size_t tenth = clip->SampleCount() / 10;
    float start = MeasuredFrequency(*clip, 0, tenth);
    float end = MeasuredFrequency(*clip, clip->SampleCount() - tenth, clip->SampleCount());
    // The glide is geometric, multiplying the frequency by the same factor in equal slices of
    // time. The first window is centred at 0.05, giving 200 * 4^0.05, about 214 Hz; the last, at
    // 0.95, gives about 746 Hz.
    EXPECT_NEAR(start, 200.0f * std::pow(4.0f, 0.05f), 25.0f);
    EXPECT_NEAR(end, 200.0f * std::pow(4.0f, 0.95f), 40.0f);
}

TEST(ClipSynth, NoiseIsRepeatableForASeedAndLowPassed) {
    auto a = ClipSynth::Noise("n", 0.2f, 0.5f, 1000.0f, {}, 7);
    auto b = ClipSynth::Noise("n", 0.2f, 0.5f, 1000.0f, {}, 7);
    auto c = ClipSynth::Noise("n", 0.2f, 0.5f, 1000.0f, {}, 8);
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_NE(a->Samples(), c->Samples());
    EXPECT_NEAR(a->Peak(), 0.5f, 1e-4f);
    // A darker burst crosses zero far less often than a bright one.
    auto bright = ClipSynth::Noise("n", 0.2f, 0.5f, 16000.0f, {}, 7);
    EXPECT_LT(MeasuredFrequency(*a, 0, a->SampleCount()), 0.5f * MeasuredFrequency(*bright, 0, bright->SampleCount()));
}

TEST(ClipSynth, ChordsSequencesMixesAndConcatenationsKeepLengthAndLevel) {
    auto chord = ClipSynth::Chord("c", Waveform::Sine, {261.6f, 329.6f, 392.0f}, 0.4f, 0.6f);
    EXPECT_NEAR(chord->Length(), 0.4f, 1e-4f);
    EXPECT_LE(chord->Peak(), 0.6f + 1e-5f);
    EXPECT_GT(chord->Peak(), 0.3f);

    auto seq = ClipSynth::Sequence("m", Waveform::Triangle, {{440.0f, 0.25f}, {0.0f, 0.25f}, {660.0f, 0.5f}});
    EXPECT_NEAR(seq->Length(), 1.0f, 1e-4f);
    const std::vector<float> s = seq->Decoded();
    float restPeak = 0.0f;
    // The rest fills samples 12000 to 23999. A hundred are left out at each side to keep the check
    // clear of the note boundaries.
    for (size_t i = 12000 + 100; i < 24000 - 100; ++i) restPeak = std::max(restPeak, std::fabs(s[i]));
    EXPECT_EQ(restPeak, 0.0f) << "a rest is silent";
    EXPECT_NEAR(MeasuredFrequency(*seq, 24000, 48000), 660.0f, 15.0f);

    // Where both clips sound, 0.75 + 0.75 = 1.5 must clip to 1.0. The mix lasts as long as its
    // longer part, which is alone in the second half, so the end is back at 0.75.
    auto mix = ClipSynth::Mix("x", {Constant(0.75f, 0.1f), Constant(0.75f, 0.2f)}, {1.0f, 1.0f});
    EXPECT_NEAR(mix->Length(), 0.2f, 1e-4f);
    EXPECT_EQ(mix->Decoded().front(), 1.0f) << "clipped, not wrapped";
    // Stored in 16 bits: within one step of the sum.
    EXPECT_NEAR(mix->Decoded().back(), 0.75f, 1.0f / AudioClip::FullScale);
    // A null part is skipped and adds no time: 0.1 s + 0.3 s = 0.4 s.
    auto joined = ClipSynth::Concat("j", {Constant(0.1f, 0.1f), nullptr, Constant(0.2f, 0.3f)});
    EXPECT_NEAR(joined->Length(), 0.4f, 1e-4f);
}

TEST(ClipSynth, NonsenseInputGivesSafeClips) {
    EXPECT_EQ(ClipSynth::Tone("t", Waveform::Sine, 440.0f, -1.0f)->SampleCount(), 0u);
    EXPECT_LE(ClipSynth::Tone("t", Waveform::Sine, 440.0f, 1e9f)->Length(), ClipSynth::MaxDuration);
    // NaN goes in as both frequency and level. Decoded() forces the render, so the loop sees real
    // samples.
    auto nan = ClipSynth::Tone("t", Waveform::Sine, std::nanf(""), 0.1f, std::nanf(""));
    for (float v : nan->Decoded()) ASSERT_TRUE(std::isfinite(v));
    auto high = ClipSynth::Sweep("s", Waveform::Saw, 1e7f, -5.0f, 0.1f);
    for (float v : high->Decoded()) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
    EXPECT_EQ(ClipSynth::Chord("c", Waveform::Sine, {}, 0.1f)->Peak(), 0.0f);
}

// The mixing that runs on SDL's audio thread, checked without a device.
TEST(VoiceMixer, GainPanPitchAndEndOfClip) {
    VoiceMixer mixer(48000);
    VoiceStart v;
    v.id = 1;
    v.clip = Constant(0.5f, 0.01f);  // 480 samples
    v.gain = 0.5f;
    mixer.Start(v);
    // Two floats per frame: out[2 * f] is left and out[2 * f + 1] right. A centred voice plays at
    // its gain on both sides, here 0.5 * 0.5 = 0.25.
    std::vector<float> out(2 * 240);
    mixer.Mix(out.data(), 240);
    EXPECT_NEAR(out[0], 0.25f, 1e-5f);
    EXPECT_NEAR(out[479], 0.25f, 1e-5f);

    // Gain changes ramp across the next buffer instead of jumping.
    mixer.Update(1, 0.0f, 0.0f, 1.0f);
    mixer.Mix(out.data(), 240);
    // The ramp may already have moved a step of about 0.25 / 240 here, hence the wider margin.
    // Index 478 is the left side of the last frame, where it has reached zero.
    EXPECT_NEAR(out[0], 0.25f, 0.01f);
    EXPECT_NEAR(out[478], 0.0f, 1e-5f);
    mixer.Mix(out.data(), 240);
    EXPECT_EQ(mixer.VoiceCount(), 0u) << "the one-shot ended";

    // Pitch 2 uses the clip twice as fast; full right pan leaves the left side silent.
    v.id = 2;
    v.gain = 1.0f;
    v.pan = 1.0f;
    v.pitch = 2.0f;
    mixer.Start(v);
    // At pitch 2, 240 frames use up all 480 samples, so one buffer ends the voice. Full right
    // scales the gain by the square root of 2: about 0.707.
    mixer.Mix(out.data(), 240);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[1], 0.5f * std::sqrt(2.0f), 1e-4f);

    v.id = 3;
    v.loop = true;
    v.pitch = 1.0f;
    mixer.Start(v);
    for (int i = 0; i < 10; ++i) mixer.Mix(out.data(), 240);
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "a loop keeps going";
    mixer.Stop(3);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// Lengths come before samples: the game times its sounds by them, and a run without a sound
// device never makes the samples at all.
TEST(ClipSynth, ClipsKnowTheirLengthBeforeAnySampleIsMade) {
    auto tone = ClipSynth::Tone("t", Waveform::Sine, 440.0f, 0.25f);
    // The notes add up to 60.2 s, so the sequence is cut to MaxSampleCount(). The mix takes its
    // longest part and the chain the sum, and both stop at the same cap.
    auto seq = ClipSynth::Sequence("s", Waveform::Square, {{440.0f, 0.1f}, {0.0f, 0.2f}, {550.0f, 59.9f}});
    auto mix = ClipSynth::Mix("m", {tone, seq}, {0.5f, 0.5f});
    auto chain = ClipSynth::Concat("c", {tone, seq});
    const struct Case {
        AudioClipPtr clip;
        size_t samples;
    } cases[] = {{tone, 12000}, {seq, ClipSynth::MaxSampleCount()}, {mix, ClipSynth::MaxSampleCount()},
                 {chain, ClipSynth::MaxSampleCount()}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.clip->SampleCount(), c.samples) << c.clip->Name();
        EXPECT_FALSE(c.clip->IsReady()) << c.clip->Name() << " was made before it was needed";
        EXPECT_EQ(c.clip->ReadySamples(), nullptr);
    }
    // Samples() makes the clip, so the not-ready checks above have to finish for all four before
    // this loop.
    for (const Case& c : cases) {
        EXPECT_EQ(c.clip->Samples().size(), c.samples) << c.clip->Name();
        EXPECT_TRUE(c.clip->IsReady());
        EXPECT_NE(c.clip->ReadySamples(), nullptr);
    }
    // A renderer that gives the wrong number of samples cannot change the length.
    auto shortRender = std::make_shared<AudioClip>("short", 100, [] { return std::vector<float>(40, 0.5f); });
    auto longRender = std::make_shared<AudioClip>("long", 100, [] { return std::vector<float>(400, 0.5f); });
    // With 40 samples given for 100, zeros fill index 40 onward, hence silence at 99. The 400 are
    // cut to 100.
    EXPECT_EQ(shortRender->Samples().size(), 100u);
    EXPECT_EQ(shortRender->Samples()[99], 0);
    EXPECT_EQ(longRender->Samples().size(), 100u);
}

TEST(ClipSynthQueue, MakesClipsOffTheCallerAndLetsAPlayedClipJumpTheQueue) {
    std::mutex orderLock;
    std::vector<std::string> order;
    std::promise<void> firstStarted;
    std::promise<void> releaseFirst;
    std::shared_future<void> release = releaseFirst.get_future().share();
    auto recorded = [&](std::string name, bool holds) {
        // name and holds are copied because the renderer runs after this call has returned. The
        // other locals are reached by reference, so they must outlive the queue.
        return std::make_shared<AudioClip>(name, 10, [&, name, holds] {
            if (holds) {
                firstStarted.set_value();
                release.wait();
            }
            std::lock_guard<std::mutex> guard(orderLock);
            order.push_back(name);
            return std::vector<float>(10, 0.25f);
        });
    };
    auto busy = recorded("busy", true), a = recorded("a", false), b = recorded("b", false), tune = recorded("tune", false);
    {
        ClipSynthQueue queue(1);
        queue.Add(busy);
        firstStarted.get_future().wait();  // the one worker is now held inside "busy"
        queue.Add(a);
        queue.Add(b);
        queue.Add(a);  // already waiting: not twice
        // The worker is still held, so a and b are both waiting and tune goes ahead of them. That
        // makes the order below certain.
        queue.AddFirst(tune);
        EXPECT_FALSE(tune->IsReady());
        releaseFirst.set_value();
        queue.WaitUntilDone();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "tune", "a", "b"}));
    for (const auto& clip : {busy, a, b, tune}) EXPECT_NEAR(clip->Peak(), 0.25f, 1e-4f);

    // Closing with clips still waiting leaves them to be made on first need.
    auto later = recorded("later", false);
    {
        ClipSynthQueue queue(1);
        // The worker may or may not reach this clip before the queue closes; Samples() must return
        // all 10 either way.
        queue.Add(later);
    }
    EXPECT_EQ(later->Samples().size(), 10u);
}

// A music loop started before its clip is made waits silently, then starts from its beginning.
TEST(VoiceMixer, AVoiceWaitsForItsClipAndThenPlaysFromTheStart) {
    VoiceMixer mixer(48000);
    auto ramp = std::make_shared<AudioClip>("ramp", 480, [] {
        std::vector<float> s(480);
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i) / 480.0f;
        return s;
    });
    VoiceStart v;
    v.id = 1;
    v.clip = ramp;
    v.loop = true;
    mixer.Start(v);
    // Prefilled with 1.0, so zeros prove that the mixer overwrites the buffer even while its voice
    // has nothing to play.
    std::vector<float> out(2 * 120, 1.0f);
    for (int i = 0; i < 3; ++i) {
        mixer.Mix(out.data(), 120);
        for (float s : out) ASSERT_EQ(s, 0.0f);
    }
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "it waits instead of ending";
    ramp->Prepare();
    mixer.Mix(out.data(), 120);
    // Had the position advanced through the three silent buffers, this would read 360 / 480 =
    // 0.75.
    EXPECT_NEAR(out[0], 0.0f, 1e-4f);
    EXPECT_NEAR(out[2 * 10], 10.0f / 480.0f, 1e-4f) << "from the clip's first sample";
}
