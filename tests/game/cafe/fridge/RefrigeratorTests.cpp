/*
 * Drives a refrigerator through its two directions of traffic: fish filling in from the wallet and
 * fish handed out to a carried stack. The fixture builds the refrigerator with its timer, label,
 * popup and marker, and the tests then start or stop converting, or ask for food, and step the
 * world so that the delayed moves happen. Results are read from the stored amount, the label text
 * and the save entry, which have to agree once things settle. Fish on their way out are promised
 * first and leave the stored amount when they land. Feedback pulses are recorded with their time,
 * so the gaps can be measured as well as the count.
 */
#include "../CafeTestSupport.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/config/MarkerSO.h"
#include "game/economy/Wallet.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Content::Scripts::Cafe::Area::Refrigerator;
using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::SO::EResourceType;

namespace {

// Remembers when each pulse came.
class TimedFeedback final : public Content::Scripts::Cafe::Items::IHandOverFeedback {
public:
    // Stamps the pulse with engine time, which moves with the stepped world, so gaps can be
    // compared with delays in seconds.
    void PlayLightPulse() override { pulses.push_back(Engine::Time::TimeSinceStart()); }
    void PlayTap(const Engine::Vector3&) override { ++taps; }
    std::vector<double> pulses;
    int taps = 0;
};

class RefrigeratorTest : public ::testing::Test {
protected:
    // Wires the refrigerator in the order the tests rely on: parts, then marker, then both
    // Construct calls, and Init last with the starting count. Each call also points label at the
    // new refrigerator's text.
    Refrigerator* Fridge(int stored) {
        auto* go = tw.Create("Refrigerator");
        Refrigerator::Parts parts;
        parts.storedItemConfig = &kinds.raw;
        parts.progressHandler =
            tw.Create("Timer", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Progress::ProgressHandler>();
        label = tw.Create("Label", &go->GetTransform())->AddComponent<Engine::Text>();
        Content::Scripts::Cafe::View::Popup::Settings view;
        view.text = label;
        parts.storageView = tw.Create("View", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::View::Popup>(view);
        auto* fridge = go->AddComponent<Refrigerator>();
        fridge->SetRefrigeratorData(parts);
        markerConfig.SaveID = "Refrigerator";
        auto* marker = tw.Create("Marker", &go->GetTransform())->AddComponent<Content::Scripts::Cafe::Markers::Marker>();
        marker->SetData(&markerConfig, nullptr, nullptr);
        fridge->SetData(marker, nullptr);
        // Refrigerator's own four-argument Construct hides the base version by name, so the cast
        // is needed to reach the one that takes the storage service.
        static_cast<Content::Scripts::Cafe::Area::BaseArea*>(fridge)->Construct(*storage);
        fridge->Construct(wallet, nullptr, &feedback, &kinds.templates);
        fridge->Init({"Refrigerator", true, stored, 0, 0});
        return fridge;
    }
    // The stack sits on an object of its own, so a test can destroy it without touching the
    // refrigerator.
    FoodStackStorage* Stack(int capacity) {
        auto* s = tw.Create("Carried")->AddComponent<FoodStackStorage>();
        s->Construct(storage, nullptr, &kinds.templates);
        s->Init(capacity, &kinds.raw);
        return s;
    }
    // Reads the save under the same name that Fridge passes to Init; the two strings must stay
    // equal.
    int Saved() { return storage->SavesDataObject().AreaDatas().GetData("Refrigerator").InputResources; }

    CafeTest::Kinds kinds;
    TestSupport::TestWorld tw;
    // Built from tw and then used to build the wallet, so these three members must keep this
    // order.
    Content::Scripts::Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    Content::Scripts::Player::Caffe::Wallet wallet{*storage};
    TimedFeedback feedback;
    Content::Scripts::SO::MarkerSO markerConfig;
    Engine::Text* label = nullptr;
};

// A catch of 30 gives five pulses and a catch of 3 gives three, so pulses follow the fish moved up
// to five, while the jumping fish stay at five.
TEST_F(RefrigeratorTest, OneFillingStepMovesTheWholeCatchWithFiveJumpsPulsesAndACountUp) {
    struct Case {
        int fish, pulses;
    };
    for (const Case c : {Case{30, 5}, Case{3, 3}}) {
        SCOPED_TRACE(c.fish);
        wallet.Add(EResourceType::RawFish, c.fish);
        Refrigerator* fridge = Fridge(10);
        EXPECT_EQ(label->GetText(), "10");
        int jumps = 0;
        auto jumped = fridge->OnItemJumpedIn.Add([&] { ++jumps; });
        const double start = Engine::Time::TimeSinceStart();
        feedback.pulses.clear();
        fridge->StartConverting();
        // Stops just short of the 0.5 s receiving delay, so nothing may have moved yet.
        tw.StepSeconds(0.48);
        EXPECT_EQ(fridge->StoredAmount(), 10);
        std::vector<int> shown;
        for (int i = 0; i < 60; ++i) {
            tw.Step();
            // Samples the label from the frame the stored amount reaches its total, which shows
            // the text lagging behind the amount.
            if (fridge->StoredAmount() == 10 + c.fish) shown.push_back(std::stoi(label->GetText()));
        }
        fridge->StopConverting();
        tw.StepSeconds(1.5);
        EXPECT_EQ(fridge->StoredAmount(), 10 + c.fish);
        EXPECT_EQ(wallet.GetAmount(EResourceType::RawFish), 0);
        EXPECT_EQ(Saved(), 10 + c.fish);
        EXPECT_EQ(jumps, 5);  // always five fish shown, whatever was moved
        // Fatal, because the next lines index into the pulses.
        ASSERT_EQ(static_cast<int>(feedback.pulses.size()), c.pulses);
        EXPECT_NEAR(feedback.pulses[0] - start, 0.5, 0.03);
        for (size_t i = 1; i < feedback.pulses.size(); ++i)
            EXPECT_NEAR(feedback.pulses[i] - feedback.pulses[i - 1], 0.15, 0.02);
        // The label counts up from the old count to the new one.
        ASSERT_GE(shown.size(), 3u);
        // The first sample must still be in the lower half of the count: for 30 fish below 10 + 15
        // + 1 = 26, for 3 fish below 10 + 1 + 1 = 12.
        EXPECT_LT(shown[0], 10 + c.fish / 2 + 1);
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
        EXPECT_EQ(label->GetText(), std::to_string(10 + c.fish));
        // The next case builds another refrigerator under the same save name in the same world, so
        // this one goes first.
        tw.World().Destroy(&fridge->GetGameObject());
        tw.Step();
    }
}

TEST_F(RefrigeratorTest, ABigCatchGoesInByCapacityPerStepAndLeavingEarlyMovesNothing) {
    wallet.Add(EResourceType::RawFish, 600);
    Refrigerator* fridge = Fridge(0);
    fridge->StartConverting();
    tw.StepSeconds(0.45);
    fridge->StopConverting();  // left before the first step
    tw.StepSeconds(1.0);
    EXPECT_EQ(fridge->StoredAmount(), 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::RawFish), 600);

    fridge->StartConverting();
    std::vector<int> after;
    // The samples fall at 0.52, 1.02, 1.52 and 2.02 s, each 0.02 s after a step is due. 600 fish
    // go in as 250, 250 and the last 100, and the fourth step finds an empty wallet.
    for (double t : {0.52, 0.5, 0.5, 0.5}) {
        tw.StepSeconds(t);
        after.push_back(fridge->StoredAmount());
    }
    EXPECT_EQ(after, (std::vector<int>{250, 500, 600, 600}));  // the stored total is not capped
    EXPECT_EQ(Saved(), 600);
}

TEST_F(RefrigeratorTest, GetStoredFoodGivesWhatIsThereOneFishEveryOutDelay) {
    Refrigerator* fridge = Fridge(5);
    FoodStackStorage* carried = Stack(10);
    // The return value is what was promised, the smaller of the 8 asked for and the 5 in store;
    // the fish themselves arrive later.
    EXPECT_EQ(fridge->GetStoredFood(8, *carried), 5);
    EXPECT_EQ(fridge->GetStoredFood(8, *carried), 0);  // all five are already promised
    std::vector<double> landed;
    const double start = Engine::Time::TimeSinceStart();
    int last = 0;
    for (int i = 0; i < 120; ++i) {
        tw.Step();
        // Notes one time per change of the count, so two fish landing in the same frame would
        // leave fewer than five entries and fail the size check.
        if (carried->Count() != last) landed.push_back(Engine::Time::TimeSinceStart() - start), last = carried->Count();
    }
    ASSERT_EQ(landed.size(), 5u);
    for (size_t i = 1; i < landed.size(); ++i) EXPECT_NEAR(landed[i] - landed[i - 1], 0.15, 0.02);
    EXPECT_EQ(fridge->StoredAmount(), 0);
    EXPECT_EQ(fridge->ItemsInFlight(), 0);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(fridge->GetStoredFood(8, *carried), 0);
}

// A stack that fills meanwhile refuses the surplus, and fish in the air when their stack goes
// never land: both stay in the refrigerator and in its save.
TEST_F(RefrigeratorTest, FishThatNeverLandStayStored) {
    Refrigerator* fridge = Fridge(6);
    FoodStackStorage* small = Stack(2);
    // The promise looks at the refrigerator's stock and not at the room in the stack: five are
    // sent to a stack that holds two, three are refused, and 6 - 2 = 4 remain.
    EXPECT_EQ(fridge->GetStoredFood(5, *small), 5);
    tw.StepSeconds(1.5);
    EXPECT_EQ(small->Count(), 2);
    EXPECT_EQ(fridge->StoredAmount(), 4);
    EXPECT_EQ(Saved(), 4);
    EXPECT_EQ(fridge->ItemsInFlight(), 0);

    FoodStackStorage* leaving = Stack(10);
    EXPECT_EQ(fridge->GetStoredFood(4, *leaving), 4);
    tw.StepSeconds(0.35);  // one has landed, one is in the air
    tw.World().Destroy(&leaving->GetGameObject());
    tw.StepSeconds(1.5);
    EXPECT_EQ(fridge->StoredAmount(), 3);
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(fridge->ItemsInFlight(), 0);
    FoodStackStorage* next = Stack(10);
    // Asking for 10 yields all three, which shows that the lost fish are no longer held as
    // promised.
    EXPECT_EQ(fridge->GetStoredFood(10, *next), 3);
}

// No frame is stepped here, so the amount, the save and the label must all change within the call
// itself.
TEST_F(RefrigeratorTest, RemoveFoodTakesAtOnceAndSaves) {
    Refrigerator* fridge = Fridge(9);
    fridge->RemoveFood(4);
    EXPECT_EQ(fridge->StoredAmount(), 5);
    EXPECT_EQ(Saved(), 5);
    EXPECT_EQ(label->GetText(), "5");
}

}  // namespace
