/*
 * Follows sea loot from a fish's rolled amounts to where it ends up: the wallet, the record of the
 * dive, the particles on screen or the oxygen bubbles. A FishDrop rolls its amounts when it is
 * initialised and hands them to the drop service on Drop, and the service shares them out by kind.
 * Storage, wallet and service are real, while two spies stand in for the screen and the oxygen
 * supply. The last test is separate and covers the pool that lends out blood effects.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/drops/FishDrop.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/drops/SeaLootReceivers.h"
#include "game/sea/fish/kinds/SeaFishContent.h"
#include "game/sea/pools/SeaPoolService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using Content::Scripts::Player::Caffe::Wallet;
using Content::Scripts::Sea::Drops::FishDrop;
using Content::Scripts::Sea::Drops::FishDropSettings;
using Content::Scripts::Services::Sea::SeaDropService;
using Content::Scripts::SO::EResourceType;
using Content::Scripts::SO::ESeaResourceType;
using Content::Scripts::SO::SeaItemSO;

// Keeps one entry per call, so the size of a list tells how often the service called and its
// values tell the amounts. Positions are ignored.
struct ScreenSpy : Content::Scripts::Sea::Drops::ISeaLootScreen {
    void SpawnFishParticle(const Engine::Vector3&, int amount) override { fish.push_back(amount); }
    void SpawnPearlParticle(const Engine::Vector3&, int amount) override { pearls.push_back(amount); }
    std::vector<int> fish, pearls;
};

struct OxygenSpy : Content::Scripts::Sea::Drops::ISeaOxygenDrops {
    void SpawnOxygenDrop(const Engine::Vector3&, int amount) override { bubbles.push_back(amount); }
    std::vector<int> bubbles;
};

class SeaDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the rolls the same on every run, so a test over random amounts cannot
        // pass one time and fail the next.
        Engine::Random::SetSeed(11);
        save = std::make_shared<Content::Scripts::Save::InitialSaveData>();
        storage = world.Create("App")->AddComponent<Content::Scripts::Storage::StorageService>();
        // The save goes in before the wallet is built over this storage and before Record() reads
        // through it.
        storage->SetData(nullptr, save);
        wallet = std::make_unique<Wallet>(*storage);
        // A record left from the last dive.
        Record().AddExperience(40);
        Record().AddResource(EResourceType::RawFish, 9);
        service = world.Create("SeaContext")->AddComponent<SeaDropService>();
        // Has to come after the record is filled: the first test then sees 40 experience and 9 raw
        // fish wiped by this call, not a record that was empty anyway.
        service->Construct(*storage, *wallet, &screen, &oxygen, nullptr);
    }

    Content::Scripts::Save::SavesDataObject::AccumulatedSeaData& Record() {
        return storage->SavesDataObject().SeaAccumulatedData();
    }
    // Adds up all entries of the type, so the result does not depend on whether the record merges
    // them; 0 when there are none.
    int Recorded(EResourceType type) {
        int total = 0;
        for (const auto& r : Record().GetResources())
            if (r.Id() == type) total += r.Amount();
        return total;
    }
    // Makes a new fish per call. The amounts are already rolled when it returns, so a test can
    // read them without calling Drop.
    FishDrop* DropOf(std::vector<FishDropSettings> list) {
        auto* drop = world.Create("Fish")->AddComponent<FishDrop>(std::move(list));
        drop->Init(drop->GetTransform(), *service, nullptr);
        return drop;
    }

    // Declared first and so destroyed last: the wallet, built over a storage component living in
    // this world, goes before it.
    TestSupport::TestWorld world;
    std::shared_ptr<Content::Scripts::Save::InitialSaveData> save;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    std::unique_ptr<Wallet> wallet;
    ScreenSpy screen;
    OxygenSpy oxygen;
    SeaDropService* service = nullptr;
    const SeaItemSO rawFish{ESeaResourceType::RawFish};
    const SeaItemSO pearl{ESeaResourceType::Pearl};
    const SeaItemSO oxygenItem{ESeaResourceType::Oxygen};
    const SeaItemSO experience{ESeaResourceType::Experience};
};

TEST_F(SeaDropTest, WiringTheServiceStartsANewDivesRecord) {
    EXPECT_EQ(Record().GetAccumulatedExp(), 0);
    EXPECT_TRUE(Record().GetResources().empty());
}

TEST_F(SeaDropTest, RollsGiveMinUpToButNotIncludingMaxAndMinWhenBothAreEqual) {
    // Sets gather the distinct results of 200 rolls, which checks both ends at once: {1, 3} must
    // give 1 and 2 at some point and must not give 3, while {1, 1} gives just 1.
    std::set<int> oneToOne, oneToThree;
    for (int i = 0; i < 200; ++i) {
        FishDrop* drop = DropOf({{&rawFish, {1, 1}}, {&pearl, {1, 3}}});
        oneToOne.insert(drop->DropSettingsList()[0].AmountDrop());
        oneToThree.insert(drop->DropSettingsList()[1].AmountDrop());
    }
    EXPECT_EQ(oneToOne, (std::set<int>{1}));
    EXPECT_EQ(oneToThree, (std::set<int>{1, 2}));
}

TEST_F(SeaDropTest, ARolledZeroDropsNothingForThatEntry) {
    const int fishBefore = wallet->GetAmount(EResourceType::RawFish);
    // Equal bounds fix the rolls at 0 and 2. The pearls come second, so their arrival shows that a
    // zero skips its own entry and does not end the whole drop.
    FishDrop* drop = DropOf({{&rawFish, {0, 0}}, {&pearl, {2, 2}}});
    drop->Drop();
    EXPECT_EQ(wallet->GetAmount(EResourceType::RawFish), fishBefore);
    EXPECT_TRUE(screen.fish.empty());
    EXPECT_EQ(screen.pearls, (std::vector<int>{2}));
}

TEST_F(SeaDropTest, EachKindOfLootGoesWhereItBelongs) {
    struct Case {
        const SeaItemSO* item;
        int wallet[2];  // raw fish, pearls added to the wallet
        int record[3];  // raw fish, pearls, experience added to the record
        // These count calls, not units: 5 raw fish make one particle call carrying the amount 5.
        size_t fishParticles, pearlParticles, bubbles;
    };
    // With 5 units dropped, raw fish and pearls go to both the wallet and the record, experience
    // to the record alone, and oxygen to neither, just to one bubble.
    const Case cases[] = {
        {&rawFish, {5, 0}, {5, 0, 0}, 1, 0, 0},
        {&pearl, {0, 5}, {0, 5, 0}, 0, 1, 0},
        {&oxygenItem, {0, 0}, {0, 0, 0}, 0, 0, 1},
        {&experience, {0, 0}, {0, 0, 5}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item->ResourceType()));
        // The record is emptied so its totals can be compared directly; the wallet keeps what
        // earlier cases added, so it is measured by difference.
        Record().ClearAll();
        // Assigning over the spies empties them in place. The service holds their addresses from
        // Construct, so they must not be replaced by other objects.
        screen = {};
        oxygen = {};
        const int fish0 = wallet->GetAmount(EResourceType::RawFish), pearl0 = wallet->GetAmount(EResourceType::Pearl);
        service->DropItem({1.0f, 2.0f, 3.0f}, c.item, 5);
        EXPECT_EQ(wallet->GetAmount(EResourceType::RawFish) - fish0, c.wallet[0]);
        EXPECT_EQ(wallet->GetAmount(EResourceType::Pearl) - pearl0, c.wallet[1]);
        EXPECT_EQ(Recorded(EResourceType::RawFish), c.record[0]);
        EXPECT_EQ(Recorded(EResourceType::Pearl), c.record[1]);
        EXPECT_EQ(Record().GetAccumulatedExp(), c.record[2]);
        EXPECT_EQ(screen.fish.size(), c.fishParticles);
        EXPECT_EQ(screen.pearls.size(), c.pearlParticles);
        EXPECT_EQ(oxygen.bubbles.size(), c.bubbles);
    }
}

TEST_F(SeaDropTest, OxygenWithoutAnOxygenSupplyIsLostWithOneWarning) {
    service->SetOxygen(nullptr);
    // Capturing starts after the supply is taken away, so the count covers the two drops alone.
    Engine::LogCapture log;
    service->DropItem({}, &oxygenItem, 4);
    service->DropItem({}, &oxygenItem, 4);
    // Two lost drops but one warning: it is not repeated for each drop.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(Recorded(EResourceType::RawFish) + Recorded(EResourceType::Pearl), 0);
}

TEST_F(SeaDropTest, ABloodEffectFromItsPoolHidesItselfWhenPlayedOutAndIsHandedOutAgain) {
    Engine::Container container;
    Content::Scripts::Services::AssetFactoryService factory{container, world.World()};
    auto* pools = world.Create("Pools")->AddComponent<Content::Scripts::Services::Sea::SeaPoolService>();
    Content::Scripts::Services::Sea::SeaPoolService::Templates templates;
    // Just this one template is filled in, which is why the boss's pool is expected to be null
    // below.
    templates.particleFishBlood = Content::Scripts::Sea::Fish::SeaFishContent::BloodEffect();
    pools->SetTemplates(std::move(templates));
    // Builds the pools from the templates, so these must be set beforehand.
    pools->Construct(factory);
    ASSERT_NE(pools->ParticleFishBloodPool(), nullptr);
    EXPECT_EQ(pools->ParticleBossBloodPool(), nullptr);  // no template, no pool

    auto* first = pools->ParticleFishBloodPool()->GetFreeElement();
    ASSERT_NE(first, nullptr);
    first->Activate();
    world.Step();
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->GetComponent<Engine::ParticleSystem>()->Particles().empty());
    auto* second = pools->ParticleFishBloodPool()->GetFreeElement();
    EXPECT_NE(second, first);  // busy: the pool grows
    // With both effects out, the pool has no idle one left until one of them plays out.
    second->Activate();
    world.StepSeconds(1.5);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // Getting the first effect back, not a third one, shows that hiding itself is enough to return
    // it to the pool; no explicit release is made here.
    EXPECT_EQ(pools->ParticleFishBloodPool()->GetFreeElement(), first);
}

}  // namespace
