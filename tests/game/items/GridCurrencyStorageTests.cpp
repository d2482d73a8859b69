/*
 * Checks a pile of money that stacks its coins in a grid and hands them out when collected. The
 * pile tracks the amount of money, the stored visuals and the visuals actually shown separately,
 * and the tests pull these apart to see which one limits what. Collecting splits the whole amount
 * over the shown items, empties the pile and starts a timed run of haptic pulses. The fixture
 * replaces the device pulse with a counter and counts change events across its piles.
 */
#include "../cafe/CafeTestSupport.h"

#include "engine/core/Time.h"
#include "game/audio/HapticService.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <numeric>

using Content::Scripts::Cafe::Currency::GridCurrencyStorage;
using Content::Scripts::SO::EResourceType;

namespace {

// storage is built from tw and so follows it. The subscriptions come last in the class and are
// therefore destroyed first, before the world that holds the piles.
class GridCurrencyStorageTest : public ::testing::Test {
protected:
    GridCurrencyStorageTest() {
        config.VisualsAmountModifier = 10;
        config.HapticsAmount = 3;
        config.HapticDelay = 0.2f;
        // The service gets the same storage whose settings a test later changes, and its pulse
        // only counts, so no device is needed.
        haptic = tw.Create("Haptics")->AddComponent<Content::Scripts::Services::HapticService>();
        haptic->Construct(*storage);
        haptic->SetPulse([this] { ++pulses; });
    }
    // width 2 (x), length 3 (z), height 2 layers, coins of 0.4 × 0.1 × 0.2.
    GridCurrencyStorage* Pile() {
        auto* pile = tw.Create("Pile")->AddComponent<GridCurrencyStorage>();
        // The length comes last in this call: 2, 2, 3 makes a grid of 2 by 3 cells with 2 layers,
        // 12 places in all.
        pile->SetData(&config, &kinds.money, 2, 2, 3);
        pile->Construct(*storage, &kinds.templates, haptic);
        listening.push_back(pile->OnAmountChanged.Add([this] { ++changes; }));
        return pile;
    }
    static int Sum(const std::vector<GridCurrencyStorage::ResourceItem*>& items) {
        int s = 0;
        for (auto* i : items) s += i->Amount();
        return s;
    }

    CafeTest::Kinds kinds{{0.3f, 0.2f, 0.4f}, {0.4f, 0.1f, 0.2f}};
    TestSupport::TestWorld tw;
    Content::Scripts::Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Content::Scripts::SO::CurrencyStorageConfig config;
    Content::Scripts::Services::HapticService* haptic = nullptr;
    int pulses = 0;
    int changes = 0;
    std::vector<Engine::Subscription> listening;
};

TEST_F(GridCurrencyStorageTest, GridFillsAlongXThenZThenUpwards) {
    GridCurrencyStorage* pile = Pile();
    EXPECT_EQ(pile->Capacity(), 12);
    struct Case {
        int k;
        Engine::Vector3 at;
    };
    // offset = (0.4 × 2 × 0.5, −0.05, 0.2 × 3 × 0.5) = (0.4, −0.05, 0.3)
    const Case cases[] = {{0, {-0.4f, 0.05f, -0.3f}}, {1, {0.0f, 0.05f, -0.3f}}, {2, {-0.4f, 0.05f, -0.1f}},
                          {5, {0.0f, 0.05f, 0.1f}},   {6, {-0.4f, 0.15f, -0.3f}}, {11, {0.0f, 0.15f, 0.1f}}};
    // Place 11 shows the arithmetic: 11 = 1 layer of 6 plus 5, and 5 = 2 rows of 2 plus 1. So x =
    // 1 × 0.4 - 0.4 = 0, y = 1 × 0.1 + 0.05 = 0.15 and z = 2 × 0.2 - 0.3 = 0.1.
    for (const Case& c : cases) {
        const Engine::Vector3 p = pile->GetNextPosition(c.k);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.k;
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.k;
        EXPECT_NEAR(p.z, c.at.z, 1e-5f) << c.k;
    }
    // Three coins more than the grid has places: the shown visuals stop at 12 while the money goes
    // on to 15, and the event fires for the hidden ones too.
    for (int i = 0; i < 15; ++i) pile->Add(1);
    EXPECT_EQ(pile->ShownVisuals(), 12);
    EXPECT_EQ(pile->StoredAmount(), 15);
    EXPECT_EQ(changes, 15);
    tw.StepSeconds(0.3);  // the pop-in has ended
    EXPECT_EQ(pile->GetTransform().GetChild(0)->LocalScale(), Engine::Vector3(1.0f));
}

TEST_F(GridCurrencyStorageTest, CollectingSharesTheMoneyWithRemaindersToTheFirstItems) {
    struct Case {
        int visuals, amount;
        std::vector<int> expected;  // empty: check only the sum and the 42/41 spread
    };
    // 10 over 3 items is 3 each with 1 left for the first. The 20 visuals are cut to 12 places,
    // and 500 = 12 × 41 + 8, so the first eight get 42. With less money than items, the last one
    // carries 0.
    const Case cases[] = {{3, 10, {4, 3, 3}}, {20, 500, {}}, {4, 3, {1, 1, 1, 0}}};
    for (const Case& c : cases) {
        GridCurrencyStorage* pile = Pile();
        pile->ForceSet(c.visuals, c.amount);
        auto items = pile->GetAll();
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(Sum(*items), c.amount);
        if (!c.expected.empty()) {
            for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ((*items)[i]->Amount(), c.expected[i]) << i;
        } else {
            ASSERT_EQ(items->size(), 12u);
            for (size_t i = 0; i < items->size(); ++i) EXPECT_EQ((*items)[i]->Amount(), i < 8 ? 42 : 41) << i;
        }
        // Collecting takes everything, so all three counters must return to zero together.
        EXPECT_EQ(pile->StoredAmount(), 0);
        EXPECT_EQ(pile->StoredVisuals(), 0);
        EXPECT_EQ(pile->ShownVisuals(), 0);
    }
}

TEST_F(GridCurrencyStorageTest, MoneyWithoutAShownItemIsNotCollected) {
    GridCurrencyStorage* pile = Pile();
    pile->AddAmountOnly(70);
    pile->AddStoredVisuals(7);
    // Without a shown item there is nothing to carry the money, so GetAll gives no list and must
    // leave both counters as they were.
    EXPECT_FALSE(pile->GetAll().has_value());
    EXPECT_EQ(pile->StoredAmount(), 70);
    EXPECT_EQ(pile->StoredVisuals(), 7);
    // Unlike Add, these two calls raise no change event.
    EXPECT_EQ(changes, 0);
}

TEST_F(GridCurrencyStorageTest, HapticsAtMostTheConfiguredCountAndNoneWhenSwitchedOff) {
    for (bool enabled : {true, false}) {
        // Both passes run in one fixture, so the count of the first must not carry over into the
        // second.
        pulses = 0;
        storage->SavesDataObject().GameSettings().SetHapticEnabled(enabled);
        GridCurrencyStorage* pile = Pile();
        // Five items against a configured count of 3, so the limit and not the number of items
        // decides how many pulses come.
        pile->ForceSet(5, 50);
        ASSERT_TRUE(pile->GetAll().has_value());
        EXPECT_TRUE(pile->IsPlayingHaptics());
        tw.StepSeconds(0.35);
        EXPECT_TRUE(pile->IsPlayingHaptics());  // the routine waits through its delays either way
        tw.StepSeconds(1.0);
        EXPECT_FALSE(pile->IsPlayingHaptics());
        EXPECT_EQ(pulses, enabled ? 3 : 0);
    }
}

}  // namespace
