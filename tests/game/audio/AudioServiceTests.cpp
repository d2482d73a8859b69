/*
 * Exercises the audio service against a backend that only records what was asked of it. The
 * fixture fills a sound table, hands it to the service, and connects the save settings through the
 * storage service. A test then calls the service, steps the world so the request reaches the
 * backend, and reads the backend's records, the mixer parameters or the pool of effect elements.
 * Plays() keeps adding up over a test, while Playing() and FindPlaying() tell what sounds at that
 * moment, so the two answer different questions.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/audio/AudioService.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/audio/SoundDataSO.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using Content::Scripts::Services::AudioService;
using Engine::ClipSynth;
using Sounds::ESoundFxType;

namespace {

// The audio service on the null backend, with a small sound table: every track and a few effects,
// each clip named after its identifier so the backend's records tell what played.
class AudioServiceTest : public ::testing::Test {
protected:
    // Must stay above the factory, whose initialiser takes it: members are built in the order they
    // are declared.
    Engine::Container container;
    // Both switches start on, so a test turns off only the one it is about. The table is filled
    // before the service is created from it, and Construct comes last because it needs the storage
    // that already holds the save.
    void SetUp() override {
        save = std::make_shared<Content::Scripts::Save::InitialSaveData>();
        save->GameSettings().SetMusicEnabled(true);
        save->GameSettings().SetSoundEnabled(true);
        storage = world.Create("Storage")->AddComponent<Content::Scripts::Storage::StorageService>();
        storage->SetData(nullptr, save);
        world.World().DontDestroyOnLoad(&storage->GetGameObject());  // application lifetime, like the audio
        // The order of these rows matters: the harpoon is row 7 counted from 0, and a test below
        // changes it by that index. The lengths matter as well, since tests step time to just
        // before or after a clip's end.
        for (auto [type, name, length] : {std::tuple{ESoundFxType::MusicCaffe, "cafe_music", 4.0f},
                                          {ESoundFxType::MusicSea, "sea_music", 4.0f},
                                          {ESoundFxType::AmbientCaffe, "harbour", 4.0f},
                                          {ESoundFxType::AmbientSea, "underwater", 4.0f},
                                          {ESoundFxType::BuildLoop, "building", 0.5f},
                                          {ESoundFxType::Click, "click", 0.1f},
                                          {ESoundFxType::MoneyPickup, "coin", 0.1f},
                                          {ESoundFxType::WaterGunFire, "harpoon", 0.2f}})
            Add(type, name, length);
        service = AudioService::Create(world.World(), table);
        service->Construct(*storage, factory);
    }

    // The volume of 0.8 given to each sound is what tests expect back as source volume, and as
    // backend gain when the mixer stands at 0 dB.
    Sounds::Sound& Add(ESoundFxType type, const std::string& clip, float length) {
        Sounds::Sound s;
        s.name = clip;
        s.ESoundType = type;
        s.ClipVolume = 0.8f;
        s.clips.push_back(ClipSynth::Tone(clip, Engine::Waveform::Sine, 440.0f, length, 0.3f));
        table.SoundList().push_back(std::move(s));
        return table.SoundList().back();
    }

    // A cast to a reference throws std::bad_cast when the world runs on another backend, so a
    // wrong setup fails at once instead of giving empty records.
    Engine::NullAudioBackend& Backend() {
        return dynamic_cast<Engine::NullAudioBackend&>(world.World().GetSystem<Engine::AudioSystem>().Backend());
    }
    // Counts starts since the test began, including clips that have ended, so a second round of
    // ten clicks makes 20.
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (auto& p : Backend().Plays()) n += p.clipName == clip ? 1 : 0;
        return n;
    }
    float MixerDb(const char* parameter) {
        // No test expects 123, so a parameter the mixer does not fill in shows up as a failed
        // comparison.
        float db = 123.0f;
        world.World().GetSystem<Engine::AudioSystem>().Mixer().GetFloat(parameter, db);
        return db;
    }
    int ActiveElements() {
        int n = 0;
        // An entry may be empty, so it is tested before use. An element counts as busy while its
        // object is active.
        for (auto& e : service->AudioPool()->Elements()) n += e && e->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    // Goes through the identifiers 4 to 13. Those without a row in the small table start nothing,
    // so callers look only at clips that the fixture added.
    void PlayEveryEffect() {
        for (int id = 4; id <= 13; ++id) service->PlayFxSound(static_cast<ESoundFxType>(id), {});
    }

    TestSupport::TestWorld world;
    Content::Scripts::Services::AssetFactoryService factory{container, world.World()};
    std::shared_ptr<Content::Scripts::Save::InitialSaveData> save;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    Sounds::SoundDataSO table;
    AudioService* service = nullptr;
};

}  // namespace

// The sound switch is looked at before an element is taken, so the pool stays idle as well. One
// call for the cafe music starts both the tune and the harbour ambience.
TEST_F(AudioServiceTest, SoundSwitchOffStartsNoEffectMusicStillPlays) {
    save->GameSettings().SetSoundEnabled(false);
    PlayEveryEffect();
    service->PlayMusicCaffe();
    world.Step();
    EXPECT_EQ(PlaysOf("click") + PlaysOf("coin") + PlaysOf("harpoon"), 0);
    EXPECT_EQ(ActiveElements(), 0);
    EXPECT_EQ(PlaysOf("cafe_music"), 1);
    EXPECT_EQ(PlaysOf("harbour"), 1);
}

// The building loop follows the music switch, not the sound switch, so the click must be the only
// start on record.
TEST_F(AudioServiceTest, MusicSwitchOffStartsNoTrackNorLoopEffectsStillPlay) {
    save->GameSettings().SetMusicEnabled(false);
    service->PlayMusicCaffe();
    service->PlayMusicSea();
    service->PlayLoopedSound(ESoundFxType::BuildLoop);
    service->PlayFxSound(ESoundFxType::Click, {});
    world.Step();
    ASSERT_EQ(Backend().Plays().size(), 1u);
    EXPECT_EQ(Backend().Plays()[0].clipName, "click");
    EXPECT_FALSE(service->MusicSource()->IsPlaying());
    EXPECT_FALSE(service->LoopedSource()->IsPlaying());
}

// A running track is muted, not stopped: -80 dB on the Music parameter gives a gain of exactly 0,
// for the ambience too. Turning the music on again therefore needs no new start.
TEST_F(AudioServiceTest, MusicOffDuringPlaySilencesTheRunningTrackThroughTheMixer) {
    service->PlayMusicSea();
    world.Step();
    const auto* music = Backend().FindPlaying("MusicSource");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clipName, "sea_music");
    EXPECT_GT(music->gain, 0.5f);

    service->ToggleVolumeMusic(false);
    world.Step();
    EXPECT_EQ(MixerDb("Music"), -80.0f);
    ASSERT_NE(Backend().FindPlaying("MusicSource"), nullptr);  // still running, just silent
    EXPECT_EQ(Backend().FindPlaying("MusicSource")->gain, 0.0f);
    EXPECT_EQ(Backend().FindPlaying("AmbientSource")->gain, 0.0f);
    EXPECT_TRUE(service->MusicSource()->IsPlaying());

    service->ToggleVolumeMusic(true);
    world.Step();
    EXPECT_EQ(MixerDb("Music"), 0.0f);
    EXPECT_NEAR(Backend().FindPlaying("MusicSource")->gain, 0.8f, 1e-4f);
}

TEST_F(AudioServiceTest, SceneStartReplacesBothTracks) {
    service->PlayMusicCaffe();
    world.Step();
    service->PlayMusicSea();
    world.Step();
    EXPECT_EQ(Backend().FindPlaying("MusicSource")->clipName, "sea_music");
    EXPECT_EQ(Backend().FindPlaying("AmbientSource")->clipName, "underwater");
    // Two and not four: the new tracks take over the same two sources, so the cafe pair no longer
    // sounds.
    EXPECT_EQ(Backend().Playing().size(), 2u);
}

TEST_F(AudioServiceTest, TrackIdentifiersAreNeverEffects) {
    for (auto type : {ESoundFxType::MusicCaffe, ESoundFxType::MusicSea, ESoundFxType::AmbientCaffe,
                      ESoundFxType::AmbientSea})
        service->PlayFxSound(type, {});
    world.Step();
    EXPECT_TRUE(Backend().Plays().empty());
    // One element exists before anything is played. It is still the only one, so a refused track
    // did not make the pool grow.
    EXPECT_EQ(service->AudioPool()->Elements().size(), 1u);
}

TEST_F(AudioServiceTest, TenEffectsAtOnceMakeTenElementsLaterOnesReuseThem) {
    ASSERT_EQ(service->AudioPool()->Elements().size(), 1u);
    // All ten are asked for before the world steps, so none can be returned in between and the
    // pool has to grow from 1 to 10.
    for (int i = 0; i < 10; ++i) service->PlayFxSound(ESoundFxType::Click, Engine::Vector3(float(i), 0, 0));
    world.Step();
    EXPECT_EQ(service->AudioPool()->Elements().size(), 10u);
    EXPECT_EQ(ActiveElements(), 10);
    EXPECT_EQ(PlaysOf("click"), 10);

    world.StepSeconds(0.15);  // the click is 0.1 s long
    EXPECT_EQ(ActiveElements(), 0);
    // A returned element gives up its clip and its volume, so nothing of the last effect stays on
    // an idle source.
    for (auto& e : service->AudioPool()->Elements()) {
        EXPECT_EQ(e->AudioSource()->Clip(), nullptr);
        EXPECT_EQ(e->AudioSource()->Volume(), 0.0f);
    }

    for (int i = 0; i < 10; ++i) service->PlayFxSound(ESoundFxType::Click, {});
    world.Step();
    EXPECT_EQ(service->AudioPool()->Elements().size(), 10u);
    EXPECT_EQ(PlaysOf("click"), 20);
}

TEST_F(AudioServiceTest, AnEffectGetsItsSettingsAndReturnsAfterItsClip) {
    table.SoundList()[7].Is3dSound = true;  // the harpoon
    // The last three arguments are pitch, minimum distance and maximum distance, as the checks
    // below show.
    service->PlayFxSound(ESoundFxType::WaterGunFire, Engine::Vector3(3, 1, 2), 1.5f, 2.0f, 40.0f);
    world.Step();
    auto* element = service->AudioPool()->Elements()[0].Get();
    ASSERT_TRUE(element->GetGameObject().ActiveSelf());
    auto* source = element->AudioSource();
    EXPECT_EQ(source->Clip()->Name(), "harpoon");
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source->MinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 40.0f);
    EXPECT_EQ(element->GetTransform().Position(), Engine::Vector3(3, 1, 2));
    // Held for the clip's length at pitch 1 (0.2 s), whatever the pitch.
    world.StepSeconds(0.15);
    // At pitch 1.5 the clip would be over after 0.2 / 1.5, about 0.13 s. Being active after 0.15 s
    // shows that the pitch does not shorten the hold.
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
    world.StepSeconds(0.1);
    EXPECT_FALSE(element->GetGameObject().ActiveSelf());
    // Pitch and distances go back to 1, 1 and 500 on return, so the next effect to take this
    // element does not inherit them.
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(source->MinDistance(), 1.0f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 500.0f);
}

TEST_F(AudioServiceTest, ADisabledSoundNeverPlaysOnAnySource) {
    // The flag is set after the service was created, so it has to be read from the table when a
    // sound is asked for.
    for (auto& s : table.SoundList()) s.IsDisabled = true;
    service->PlayMusicCaffe();
    service->PlayLoopedSound(ESoundFxType::BuildLoop);
    PlayEveryEffect();
    world.Step();
    EXPECT_TRUE(Backend().Plays().empty());
}

// Each of the three entry points has to cope with a failed lookup, here with identifiers the
// fixture never added.
TEST_F(AudioServiceTest, AnIdentifierMissingFromTheTablePlaysNothing) {
    service->PlayFxSound(ESoundFxType::LevelUp, {});
    service->PlayLoopedSound(ESoundFxType::LevelUp);
    service->PlayMusic(ESoundFxType::Tap);
    world.Step();
    EXPECT_TRUE(Backend().Plays().empty());
}

TEST_F(AudioServiceTest, BuildingLoopStartsAndStops) {
    service->PlayLoopedSound(ESoundFxType::BuildLoop);
    world.StepSeconds(1.2);  // past the clip's length: it loops
    ASSERT_NE(Backend().FindPlaying("LoopedSource"), nullptr);
    EXPECT_EQ(Backend().FindPlaying("LoopedSource")->clipName, "building");
    service->StopLoopedSound();
    world.Step();
    EXPECT_EQ(Backend().FindPlaying("LoopedSource"), nullptr);
}

TEST_F(AudioServiceTest, VolumesMapToDecibels) {
    struct Case {
        float volume, db;
    };
    // Volume is held to 0..1 and then mapped in a straight line onto -80..0 dB, as -80 + 80 *
    // volume: 0.25 gives -60 and 0.5 gives -40, while 2 counts as 1 and -0.1 as 0.
    const Case cases[] = {{0.5f, -40.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -80.0f}, {-0.1f, -80.0f}, {0.25f, -60.0f}};
    for (const Case& c : cases) {
        service->ChangeVolumeFx(c.volume);
        service->ChangeVolumeMusic(c.volume);
        EXPECT_FLOAT_EQ(MixerDb("Fx"), c.db) << c.volume;
        EXPECT_FLOAT_EQ(MixerDb("Music"), c.db) << c.volume;
    }
    service->ToggleVolumeFx(false);
    EXPECT_EQ(MixerDb("Fx"), -80.0f);
    service->ToggleVolumeFx(true);
    EXPECT_EQ(MixerDb("Fx"), 0.0f);
}

TEST_F(AudioServiceTest, EffectSourcesSurviveASceneChange) {
    world.World().RegisterScene("Cafe", [](Engine::World&, Engine::Scene&) {});
    world.World().RegisterScene("Sea", [](Engine::World&, Engine::Scene&) {});
    // The click lasts 0.1 s and has had only one step when the next scene loads, so its element is
    // in use during the change. It must outlive the scene, return to the pool once its time is up,
    // and serve the next click without a second element being made.
    world.World().LoadSceneNow("Cafe");
    service->PlayFxSound(ESoundFxType::Click, {});
    world.Step();
    world.World().LoadSceneNow("Sea");
    world.StepSeconds(0.2);
    ASSERT_TRUE(service->AudioPool()->Elements()[0]);
    EXPECT_EQ(ActiveElements(), 0);
    service->PlayFxSound(ESoundFxType::Click, {});
    world.Step();
    EXPECT_EQ(PlaysOf("click"), 2);
    EXPECT_EQ(service->AudioPool()->Elements().size(), 1u);
}
