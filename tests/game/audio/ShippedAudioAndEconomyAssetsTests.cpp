#include "engine/core/Log.h"
#include "game/audio/SoundDataSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/ExperienceStorageSO.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Content::Scripts;

namespace {

float Rms(const Engine::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.Samples()) sum += double(s) * s;
    return clip.SampleCount() ? float(std::sqrt(sum / double(clip.SampleCount()))) : 0.0f;
}

}  // namespace

// What ships must load with no error and no warning, and be a sound table the game can use.
TEST(ShippedAudioAssetsTest, EveryIdentifierHasAudibleUnclippedClips) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& table = db.Load<Sounds::SoundDataSO>("SoundDataSO");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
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

TEST(ShippedEconomyAssetsTest, RewardsCoverTheLevelTableAndItemKindsMatchTheirResources) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& levels = db.Load<SO::ExperienceStorageSO>("ExperienceStorageConfig");
    const auto& rewards = db.Load<SO::LevelUpRewardsConfig>("LevelUpRewardsConfig");
    EXPECT_GE(rewards.levelRewards.size(), levels.data.size());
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
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
}
