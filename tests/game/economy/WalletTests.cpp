/*
 * Exercises a wallet over the save data: deposits, withdrawals, the check for enough and the
 * change event. The amounts live in the save and not in the wallet, so a test can set them on one
 * side and read them on the other, and a second wallet over the same storage finds what the first
 * one left.
 */
#include "EconomyFixture.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/SaveDocument.h"

#include <limits>

using Content::Scripts::Player::Caffe::Wallet;
using Content::Scripts::SO::EResourceType;

namespace {

class WalletTest : public EconomyFixture {
protected:
    void CountChanges(Wallet& w) {
        listening.push_back(w.OnAmountChanged.Add([this] { ++changes; }));
    }
    int changes = 0;
    // Kept beside the counter that the handlers write to, so the subscriptions last for the whole
    // test.
    std::vector<Engine::Subscription> listening;
};

}  // namespace

TEST_F(WalletTest, WithdrawFloorsAtZeroAndEveryChangeIsAnnounced) {
    Wallet wallet(*storage);
    CountChanges(wallet);
    wallet.Add(EResourceType::Money, 30);
    wallet.Withdraw(EResourceType::Money, 50);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 0);
    wallet.Add(EResourceType::Pearl, 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Pearl), 0);
    wallet.Add(EResourceType::RawFish, 7);
    wallet.Withdraw(EResourceType::RawFish, 3);
    EXPECT_EQ(wallet.GetAmount(EResourceType::RawFish), 4);
    // Five calls give five announcements: the withdrawal cut short at zero and the deposit of 0
    // pearls count as well.
    EXPECT_EQ(changes, 5);
}

TEST_F(WalletTest, HasEnoughNeedsSomethingHeld) {
    Wallet wallet(*storage);
    struct Case {
        int held, asked;
        bool enough;
    };
    // A price of 0 fails with nothing held but passes with 1 held, so two conditions apply: held
    // above zero, and held at least as much as asked.
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, true}, {1, 1, true}, {5, 6, false}, {6, 6, true}};
    for (const Case& c : cases) {
        save->Resources().SetAmount(EResourceType::Money, c.held);
        EXPECT_EQ(wallet.HasEnough(EResourceType::Money, c.asked), c.enough) << c.held << " held, " << c.asked;
    }
}

TEST_F(WalletTest, ReadingANewResourceStoresAZeroEntry) {
    Wallet wallet(*storage);
    EXPECT_EQ(wallet.GetAmount(EResourceType::CookedFish), 0);
    // Reading the amount is what put the entry into the save; nothing was ever added for this
    // resource.
    const std::string doc = Content::Scripts::Save::SaveDocument::Write(*save);
    EXPECT_NE(doc.find(R"({"<Id>k__BackingField":2,"<Amount>k__BackingField":0})"), std::string::npos) << doc;
}

TEST_F(WalletTest, TheNextScenesWalletSeesTheAmountsButNotTheOldHandlers) {
    int seaChanges = 0;
    {
        Wallet sea(*storage);
        Engine::Subscription counted = sea.OnAmountChanged.Add([&] { ++seaChanges; });
        sea.Add(EResourceType::RawFish, 12);
        sea.Add(EResourceType::Pearl, 2);
    }
    // The first wallet and its subscription ended with the block. The count therefore stays at the
    // 2 deposits made there, while the withdrawal below still works on the shared amount: 12 - 5 =
    // 7.
    Wallet cafe(*storage);
    EXPECT_EQ(cafe.GetAmount(EResourceType::RawFish), 12);
    EXPECT_EQ(cafe.GetAmount(EResourceType::Pearl), 2);
    cafe.Withdraw(EResourceType::RawFish, 5);
    EXPECT_EQ(seaChanges, 2);
    EXPECT_EQ(save->Resources().GetAmount(EResourceType::RawFish), 7);
}

TEST_F(WalletTest, HugeSumsStopAtTheLargestAmountInsteadOfWrapping) {
    Wallet wallet(*storage);
    // Adding 100 to the largest int would wrap to a negative balance. The smallest int is the
    // other edge, as its negation does not fit in an int.
    wallet.Add(EResourceType::Money, std::numeric_limits<int>::max());
    wallet.Add(EResourceType::Money, 100);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), std::numeric_limits<int>::max());
    wallet.Withdraw(EResourceType::Money, std::numeric_limits<int>::min());  // a withdrawal of a negative amount adds
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), std::numeric_limits<int>::max());
}
