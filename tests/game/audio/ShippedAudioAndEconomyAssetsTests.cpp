/*
 * Loads the asset files that ship with the game and holds them to rules the game relies on, such
 * as a sound for each identifier and rewards that reach as far as the level table. The log is
 * captured around the loads, so a warning fails a test just as a wrong value does. Clips are made
 * lazily from recipes: one test asks for their samples, another proves that play without a device
 * never does. Recipes built in code check that the length counted beforehand equals the
 * synthesised one, since timing rests on that count.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/ClipRecipe.h"
#include "game/audio/SoundDataSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/ExperienceStorageSO.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Content::Scripts;

namespace {

// Root mean square, the average loudness of a clip, summed in double so that long tracks keep
// their precision. An empty clip gives 0 instead of a division by zero. A steady sine with a peak
// of 0.3 comes to about 0.21, far above the 0.01 that the test below calls nearly silent.
float Rms(const Engine::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.Decoded()) sum += double(s) * s;
    return clip.SampleCount() ? float(std::sqrt(sum / double(clip.SampleCount()))) : 0.0f;
}

}  // namespace

// What ships must load with no error and no warning, and be a sound table the game can use.
TEST(ShippedAudioAssetsTest, EveryIdentifierHasAudibleUnclippedClips) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& table = db.Load<Sounds::SoundDataSO>("SoundDataSO");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    // Identifiers 0 to 13 are walked by number, so a row left out of the shipped table is reported
    // by the identifier it lacks.
    for (int id = 0; id <= 13; ++id) {
        const auto type = static_cast<Sounds::ESoundFxType>(id);
        const Sounds::Sound* sound = table.Find(type);
        ASSERT_NE(sound, nullptr) << "identifier " << id;
        EXPECT_FALSE(sound->IsDisabled) << sound->name;
        for (const auto& clip : sound->clips) {
            EXPECT_LT(clip->Peak(), 0.99f) << clip->Name() << " clips";
            EXPECT_GT(Rms(*clip), 0.01f) << clip->Name() << " is nearly silent";
            // Tracks are loops of several bars; effects are short.
            if (Sounds::IsTrack(type)) EXPECT_GE(clip->Length(), 6.0f) << clip->Name();
            else EXPECT_LE(clip->Length(), 1.5f) << clip->Name();
        }
    }
}

// Headless, the sound output only keeps time: the table is handed over and the cafe tune plays
// by its length, but not one sample is synthesised.
TEST(ShippedAudioAssetsTest, WithoutASoundDeviceNoClipIsEverMade) {
    TestSupport::TestWorld world;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& table = db.Load<Sounds::SoundDataSO>("SoundDataSO");
    table.PrepareClips(world.World().GetSystem<Engine::AudioSystem>());
    auto* source = world.World().CreateGameObject("Music")->AddComponent<Engine::AudioSource>();
    const Engine::AudioClipPtr tune = table.Find(Sounds::ESoundFxType::MusicCaffe)->clips.at(0);
    source->SetClip(tune);
    source->Play();
    // Stops half a second short of the end, and the next step of 1 s goes half a second past it.
    // Both checks thus keep clear of the exact end, where one frame more or less would decide.
    world.StepSeconds(tune->Length() - 0.5);
    EXPECT_TRUE(source->IsPlaying());
    world.StepSeconds(1.0);
    EXPECT_FALSE(source->IsPlaying()) << "the tune outlived its length";
    // Looks at the whole table and not just the tune, as handing the table over must not
    // synthesise clips either.
    for (const Sounds::Sound& sound : table.SoundList())
        for (const auto& clip : sound.clips) EXPECT_FALSE(clip->IsReady()) << clip->Name() << " was synthesised";
}

// A recipe's length is counted without synthesising; the count must be what synthesis gives.
TEST(ClipRecipeTest, CountedLengthIsTheSynthesisedLength) {
    using Sounds::ClipRecipe;
    using K = ClipRecipe::Kind;
    // Each recipe gets a chord, so the Chord rows have notes to render.
    auto make = [](K kind, float duration) {
        ClipRecipe r;
        r.kind = kind;
        r.duration = duration;
        r.chord = {60, 64, 67};
        return r;
    };
    ClipRecipe tune = make(K::Sequence, 0.0f);
    // A beat at 97 bpm lasts 60 / 97, about 0.619 s, so note lengths do not come out even and the
    // count has to round just as synthesis does.
    tune.tempo = 97.0f;
    tune.notes = {{72, 1.0f, 1.0f}, {0, 0.333f, 1.0f}, {76, 2.5f, 0.5f}};
    ClipRecipe mix = make(K::Mix, 0.0f);
    mix.parts = {make(K::Tone, 0.3f), tune, make(K::Noise, 0.01f)};
    mix.gains = {0.5f, 0.5f, 0.2f};
    // The chain holds the mix, which holds the tune, so the count has to work through nested
    // parts: a mix is as long as its longest part, a chain as long as its parts together.
    ClipRecipe chain = make(K::Concat, 0.0f);
    chain.parts = {make(K::Silence, 0.1234f), mix, make(K::Chord, 0.2f)};
    // 40 s and 30 s add up to 70 s, past the longest clip allowed. Count and synthesis must both
    // stop at that same limit.
    ClipRecipe tooLong = make(K::Concat, 0.0f);
    tooLong.parts = {make(K::Silence, 40.0f), make(K::Sweep, 30.0f)};
    for (const ClipRecipe& r : {make(K::Tone, 0.0371f), make(K::Sweep, 0.5f), make(K::Noise, 0.25f),
                                make(K::Chord, 1.1f), make(K::Silence, 0.3f), tune, mix, chain, tooLong}) {
        const size_t counted = r.SampleCount();
        EXPECT_EQ(r.Render().size(), counted) << "kind " << static_cast<int>(r.kind);
        EXPECT_EQ(r.Build("clip")->SampleCount(), counted);
    }
    EXPECT_EQ(tooLong.SampleCount(), Engine::ClipSynth::MaxSampleCount());
}

TEST(ShippedEconomyAssetsTest, RewardsCoverTheLevelTableAndItemKindsMatchTheirResources) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& levels = db.Load<SO::ExperienceStorageSO>("ExperienceStorageConfig");
    const auto& rewards = db.Load<SO::LevelUpRewardsConfig>("LevelUpRewardsConfig");
    // More rewards than levels are fine; fewer would leave a level without a row of its own.
    EXPECT_GE(rewards.levelRewards.size(), levels.data.size());
    // Starts at 1 because each reward is compared with the one before it. Equal amounts fail too.
    for (size_t i = 1; i < rewards.levelRewards.size(); ++i)
        EXPECT_GT(rewards.levelRewards[i].moneyAmount, rewards.levelRewards[i - 1].moneyAmount) << i;
    EXPECT_GE(rewards.maxLevelReward.moneyAmount, rewards.levelRewards.back().moneyAmount);

    struct Item {
        const char* file;
        SO::EResourceType type;
    };
    for (const Item& i : {Item{"MoneyItem", SO::EResourceType::Money}, Item{"RawFishItem", SO::EResourceType::RawFish},
                          Item{"CookedFishItem", SO::EResourceType::CookedFish}})
        EXPECT_EQ(db.Load<SO::ResourceItemSO>(i.file).ResourceType(), i.type) << i.file;
    struct Drop {
        const char* file;
        SO::ESeaResourceType type;
    };
    for (const Drop& d : {Drop{"SeaRawFish", SO::ESeaResourceType::RawFish}, Drop{"SeaPearl", SO::ESeaResourceType::Pearl},
                          Drop{"SeaOxygen", SO::ESeaResourceType::Oxygen},
                          Drop{"SeaExperience", SO::ESeaResourceType::Experience}})
        EXPECT_EQ(db.Load<SO::SeaItemSO>(d.file).ResourceType(), d.type) << d.file;
    // Checked last, so that it covers the item files loaded above as well as the two tables.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
}
