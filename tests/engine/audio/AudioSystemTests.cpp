/*
 * Tests sound playback without a device, by giving the audio system a backend that records what it
 * is told to play. Sources are created on world objects and routed to a mixer group; stepping the
 * world advances their time and passes the current gain, pitch and pan to the recorded voices.
 * That is why a change to mixer or position is followed by a step before the voice is read. The
 * tests of the mixer and of the backend choice need no world.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using TestSupport::TestWorld;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = &tw.World().GetSystem<AudioSystem>();
        auto backend = std::make_unique<NullAudioBackend>();
        // The pointer has to be taken before the move, after which the audio system owns the
        // backend and the local is empty.
        null = backend.get();
        audio->SetBackend(std::move(backend));
        listener = tw.Create("Main Camera")->AddComponent<AudioListener>();
    }
    // The clip is named after the source with "Clip" added, so the records can tell the two apart.
    // The object's name is also what the voice lookup goes by.
    AudioSource* MakeSource(const char* name, float seconds, const char* group = "Fx") {
        auto* s = tw.Create(name)->AddComponent<AudioSource>();
        s->SetClip(ClipSynth::Tone(std::string(name) + "Clip", Waveform::Sine, 440.0f, seconds));
        s->SetOutputGroup(group);
        return s;
    }
    // Returns −1 when no voice is playing, since 0 is a valid gain: a silenced voice still exists.
    float VoiceGain(const char* source) const {
        const auto* v = null->FindPlaying(source);
        return v ? v->gain : -1.0f;
    }

    TestWorld tw;
    AudioSystem* audio = nullptr;
    NullAudioBackend* null = nullptr;
    AudioListener* listener = nullptr;
};

}  // namespace

TEST_F(AudioTest, NullBackendRecordsWhatPlayedOnWhichSourceHowLoudAndAtWhatPitch) {
    // Moves the clock off zero, so the recorded start time of 3/60 s shows that the real time is
    // stored.
    tw.Step(3);
    AudioSource* tap = MakeSource("FxSource", 0.2f);
    tap->SetVolume(0.7f);
    tap->SetPitch(1.5f);
    tap->Play();
    AudioSource* music = MakeSource("MusicSource", 4.0f, "Music");
    music->loop = true;
    music->Play();

    ASSERT_EQ(null->Plays().size(), 2u);
    const auto& r = null->Plays()[0];
    EXPECT_EQ(r.clipName, "FxSourceClip");
    EXPECT_EQ(r.sourceName, "FxSource");
    EXPECT_FLOAT_EQ(r.volume, 0.7f);
    EXPECT_FLOAT_EQ(r.pitch, 1.5f);
    EXPECT_FALSE(r.loop);
    EXPECT_NEAR(r.time, 3.0 / 60.0, 1e-6);
    EXPECT_TRUE(null->Plays()[1].loop);
    EXPECT_EQ(null->Playing().size(), 2u);
}

// A one-shot ends after its length ÷ pitch, on the source and in the null backend; a loop goes on.
TEST_F(AudioTest, SoundsEndOnTheirOwnAfterLengthOverPitch) {
    struct Case {
        float length, pitch;
        int framesPlaying;  // still playing after this many frames, stopped one frame later
    };
    // The frame counts are length / pitch × 60, less one: 0.5 s at pitch 2 lasts 0.25 s or 15
    // frames, so it still plays after 14.
    for (Case c : {Case{0.5f, 1.0f, 29}, Case{0.5f, 2.0f, 14}, Case{0.25f, 0.5f, 29}}) {
        AudioSource* s = MakeSource("Shot", c.length);
        s->SetPitch(c.pitch);
        s->Play();
        tw.Step(c.framesPlaying);
        EXPECT_TRUE(s->IsPlaying()) << c.length << " s at pitch " << c.pitch;
        EXPECT_NE(null->FindPlaying("Shot"), nullptr);
        tw.Step();
        EXPECT_FALSE(s->IsPlaying()) << c.length << " s at pitch " << c.pitch;
        EXPECT_EQ(null->FindPlaying("Shot"), nullptr);
        // The next source has the same name, so the old object goes first to keep the lookup by
        // name unambiguous.
        tw.World().DestroyImmediate(&s->GetGameObject());
    }
    AudioSource* loop = MakeSource("Ambience", 0.5f);
    loop->loop = true;
    loop->Play();
    tw.StepSeconds(2.1);
    EXPECT_TRUE(loop->IsPlaying());
    // The position wraps at the clip's end: 2.1 s in a 0.5 s loop is four passes and 0.1 s.
    EXPECT_NEAR(loop->Time(), 0.1f, 1e-3f);
    EXPECT_EQ(audio->PlayingCount(), 1u);
}

TEST_F(AudioTest, MixerMinus80DecibelsSilencesAPlayingSourceWithoutStoppingIt) {
    AudioSource* music = MakeSource("MusicSource", 10.0f, "Music");
    music->SetVolume(0.8f);
    AudioSource* fx = MakeSource("FxSource", 10.0f, "Fx");
    music->Play();
    fx->Play();
    tw.Step();
    EXPECT_NEAR(VoiceGain("MusicSource"), 0.8f, 1e-6f);

    ASSERT_TRUE(audio->Mixer().SetFloat("Music", -80.0f));
    tw.Step();
    // Exactly 0, though −80 dB by the formula would be a gain of 0.0001: the bottom of the range
    // counts as silence. The voice goes on, so the music can come back without a restart.
    EXPECT_EQ(VoiceGain("MusicSource"), 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(VoiceGain("FxSource"), 1.0f, 1e-6f) << "the other group is untouched";

    audio->Mixer().SetFloat("Music", 0.0f);
    tw.Step();
    EXPECT_NEAR(VoiceGain("MusicSource"), 0.8f, 1e-6f);

    // The Fx group itself is still at 0 dB, so its silence can only come from the parent.
    audio->Mixer().SetFloat("Master", -80.0f);
    tw.Step();
    EXPECT_EQ(VoiceGain("FxSource"), 0.0f) << "the master group silences its children";
}

TEST(AudioMixer, DecibelsMapToGainAndBadCallsAreRefused) {
    AudioMixer m = AudioMixer::CreateDefault();
    const int fx = m.FindGroup("Fx");
    struct Case {
        float db, gain, readBack;
    };
    // Gain is 10^(dB / 20): −40 dB gives 0.01. Input is limited to −80..20 dB before it is stored,
    // so 40 reads back as 20, a gain of 10.
    for (Case c : {Case{0.0f, 1.0f, 0.0f}, Case{-6.0206f, 0.5f, -6.0206f}, Case{-40.0f, 0.01f, -40.0f},
                   Case{-80.0f, 0.0f, -80.0f}, Case{-200.0f, 0.0f, -80.0f}, Case{40.0f, 10.0f, 20.0f}}) {
        ASSERT_TRUE(m.SetFloat("Fx", c.db));
        EXPECT_NEAR(m.GroupGain(fx), c.gain, 1e-4f) << c.db << " dB";
        float back = 1.0f;
        ASSERT_TRUE(m.GetFloat("Fx", back));
        EXPECT_NEAR(back, c.readBack, 1e-4f);
    }
    LogCapture log;
    EXPECT_FALSE(m.SetFloat("Voices", 0.0f));
    EXPECT_FALSE(m.SetFloat("Fx", std::nanf("")));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 2);
    // An odd starting value shows that a failed read leaves the output alone.
    float untouched = 5.0f;
    EXPECT_FALSE(m.GetFloat("Voices", untouched));
    EXPECT_EQ(untouched, 5.0f);
    // −1 stands for refusal, here of a duplicate name and then of an unknown parent.
    EXPECT_EQ(m.AddGroup("Fx"), -1);
    EXPECT_EQ(m.AddGroup("Ui", "Nowhere"), -1);
}

TEST_F(AudioTest, PositionedSourcesRollOffWithDistanceFromTheListener) {
    struct Case {
        float distance, blend, gain;
    };
    // With the distance held between 1 and 500, the gain is (1 − blend) + blend × 1 / distance. At
    // 2 m and blend 0.5 that is 0.5 + 0.5 × 0.5 = 0.75; at 1000 m it stops at 1/500, and at blend
    // 0 distance has no effect.
    const Case cases[] = {{0.5f, 1.0f, 1.0f}, {2.0f, 1.0f, 0.5f},    {10.0f, 1.0f, 0.1f},
                          {1000.0f, 1.0f, 1.0f / 500.0f}, {2.0f, 0.5f, 0.75f}, {50.0f, 0.0f, 1.0f}};
    // Away from the origin, so a gain worked out from the source's position alone would come out
    // wrong.
    listener->GetTransform().SetPosition({3, 0, 0});
    AudioSource* s = MakeSource("Splash", 30.0f);
    s->SetDistances(1.0f, 500.0f);
    s->Play();
    for (const Case& c : cases) {
        s->SetSpatialBlend(c.blend);
        s->GetTransform().SetPosition({3, 0, c.distance});
        tw.Step();
        EXPECT_NEAR(VoiceGain("Splash"), c.gain, 1e-5f) << "distance " << c.distance << " blend " << c.blend;
    }
    // To the listener's right: panned right.
    s->SetSpatialBlend(1.0f);
    s->GetTransform().SetPosition({13, 0, 0});
    tw.Step();
    EXPECT_GT(null->FindPlaying("Splash")->pan, 0.9f);
}

TEST_F(AudioTest, StopDisableAndBadCallsAreSafe) {
    AudioSource* s = MakeSource("Loop", 1.0f);
    s->loop = true;
    s->Play();
    s->Play();  // a restart, not a second voice
    EXPECT_EQ(null->Playing().size(), 1u);
    // The history keeps both starts while one voice is left sounding.
    EXPECT_EQ(null->Plays().size(), 2u);
    s->GetGameObject().SetActive(false);
    // No step in between: deactivating the object stops the sound at once.
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(null->Playing().empty());

    LogCapture log;
    auto* empty = tw.Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    AudioSource* odd = MakeSource("Odd", 1.0f, "NoSuchGroup");
    odd->Play();
    tw.Step();
    EXPECT_TRUE(odd->IsPlaying()) << "plays through the first group";
    // One warning for playing without a clip and one for the unknown group. The step in between
    // must not add more.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 2);

    // Values out of range are clamped, never passed on.
    odd->SetPitch(-3.0f);
    odd->SetVolume(9.0f);
    odd->SetDistances(-1.0f, -5.0f);
    // Pitch has to stay above 0 because playing time is length / pitch.
    EXPECT_GT(odd->Pitch(), 0.0f);
    EXPECT_EQ(odd->Volume(), 1.0f);
    EXPECT_GT(odd->MinDistance(), 0.0f);
    EXPECT_GE(odd->MaxDistance(), odd->MinDistance());

    // Unlike the immediate form used earlier, this is checked after a step, by which time the
    // voice must be gone with its object.
    tw.World().Destroy(&odd->GetGameObject());
    tw.Step();
    EXPECT_EQ(null->FindPlaying("Odd"), nullptr);
    EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST(AudioBackendFactory, HeadlessIsNullAndAMissingDeviceWarnsOnce) {
    LogCapture log;
    auto headless = CreateAudioBackend(true);
    EXPECT_STREQ(headless->Name(), "null");
    EXPECT_EQ(log.Lines().size(), 0u);

    auto windowed = CreateAudioBackend(false);
    // Copied into a string so that the comparisons below look at the text and not at pointers.
    const std::string name = windowed->Name();
    ASSERT_TRUE(name == "sdl" || name == "null");
    // Either backend is a valid result, depending on the machine. A warning is due only when the
    // null one had to stand in for a device.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), name == "null" ? 1 : 0);
}
