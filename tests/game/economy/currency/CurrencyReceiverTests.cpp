/*
 * Checks how a receiver empties the money piles it touches and brings the sum to the wallet. A
 * pile is a trigger box on one layer that holds a sum and shows a limited number of coins. Its
 * stored amount drops to zero first, the coins then fly, and the wallet grows as they arrive. The
 * tests therefore step the world until a condition holds before they read a balance.
 */
#include "../../cafe/CafeTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyReceiver.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Currency::GridCurrencyStorage;
using Content::Scripts::Player::Caffe::CurrencyReceiver;
using Content::Scripts::SO::EResourceType;

namespace {

// The receiver gets a mask with just this bit set, so a pile has to be put on this layer to be
// found.
constexpr int PileLayer = 9;

class CurrencyReceiverTest : public ::testing::Test {
protected:
    CurrencyReceiverTest() {
        // Starting from zero makes the balance equal to what the piles paid out, whatever the
        // storage began with.
        storage->SavesDataObject().Resources().SetAmount(EResourceType::Money, 0);
        auto* player = tw.Create("Player");
        receiver = player->AddComponent<CurrencyReceiver>();
        receiver->SetData(&animation, 1u << PileLayer);
        receiver->Construct(wallet, nullptr);
    }
    GridCurrencyStorage* Pile(int width, int length, const Engine::Vector3& at = Engine::Vector3(0.0f)) {
        auto* go = tw.Create("Pile");
        go->SetLayer(PileLayer);
        go->GetTransform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* pile = go->AddComponent<GridCurrencyStorage>();
        pile->SetData(&config, &kinds.money, 1, width, length);
        pile->Construct(*storage, &kinds.templates);
        return pile;
    }
    int Money() { return wallet.GetAmount(EResourceType::Money); }

    CafeTest::Kinds kinds{{0.3f, 0.2f, 0.4f}, {0.2f, 0.05f, 0.2f}};
    // The order of these members matters: the storage service is created in the world and the
    // wallet is built on the storage, and members are initialised in the order they are declared.
    TestSupport::TestWorld tw;
    Content::Scripts::Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Content::Scripts::Player::Caffe::Wallet wallet{*storage};
    Content::Scripts::SO::CurrencyStorageConfig config;
    Content::Scripts::SO::CurrencyAnimationSO animation;
    CurrencyReceiver* receiver = nullptr;
};

TEST_F(CurrencyReceiverTest, AllMoneyOfAPileArrivesIncludingVisualsThatDidNotFit) {
    GridCurrencyStorage* pile = Pile(3, 4);
    // A grid of 3 by 4 has room for 12 visuals, so 8 of the 20 are not shown. Their share of the
    // 500 must arrive all the same.
    pile->ForceSet(20, 500);  // 12 shown
    ASSERT_EQ(pile->ShownVisuals(), 12);
    // A result of 0 or more tells that the condition came true within the limit, so each wait is
    // also a check.
    ASSERT_GE(tw.StepUntil([&] { return pile->StoredAmount() == 0; }, 120), 0);
    EXPECT_LT(Money(), 500);  // arrives coin by coin, not at once
    ASSERT_GE(tw.StepUntil([&] { return receiver->ItemsInFlight() == 0; }, 600), 0);
    EXPECT_EQ(Money(), 500);
    tw.Step();
    EXPECT_EQ(receiver->GetTransform().ChildCount(), 0u);  // every coin destroyed on arrival
}

TEST_F(CurrencyReceiverTest, TheFirstNineOfTwentyFiveCoinsMakeASound) {
    GridCurrencyStorage* pile = Pile(5, 5);
    pile->ForceSet(25, 25);
    // Waiting for the full 25 lets the whole pile arrive first, which makes the 9 below a cap and
    // not a count taken halfway.
    ASSERT_GE(tw.StepUntil([&] { return Money() == 25; }, 600), 0);
    EXPECT_EQ(receiver->SoundsPlayed(), 9);
}

TEST_F(CurrencyReceiverTest, OnePileIsEmptiedPerPass) {
    // The piles lie on either side of the player at the origin, close enough for both to touch it
    // at once.
    GridCurrencyStorage* first = Pile(2, 2, {0.1f, 0.0f, 0.0f});
    GridCurrencyStorage* second = Pile(2, 2, {-0.1f, 0.0f, 0.0f});
    first->ForceSet(4, 40);
    second->ForceSet(4, 60);
    ASSERT_GE(tw.StepUntil([&] { return first->StoredAmount() == 0 || second->StoredAmount() == 0; }, 60), 0);
    // The pile first in query order is the one handled, and it stays the one handled (even empty)
    // while both touch the receiver.
    EXPECT_EQ(first->StoredAmount(), 0);
    tw.StepSeconds(1.0);
    EXPECT_EQ(second->StoredAmount(), 60);
    // At x = -0.75 the centre of the first pile is 0.85 away and that of the second 0.65. Once the
    // first is out of reach the second gets its turn, and the balance becomes 40 + 60.
    receiver->GetTransform().SetPosition({-0.75f, 0.0f, 0.0f});  // off the first, still on the second
    ASSERT_GE(tw.StepUntil([&] { return second->StoredAmount() == 0; }, 60), 0);
    ASSERT_GE(tw.StepUntil([&] { return Money() == 100; }, 600), 0);
}

}  // namespace
