// The starting money pile and the counter's first dishes are handed out once: the real game,
// started headless, quit and started again on the same save folder.

#include "engine/core/World.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/kinds/StartingContentSave.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/ShippedGameTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using namespace Content::Scripts;
using SO::EResourceType;

class StartingContentTest : public TestSupport::ShippedCafeTest {
protected:
    void TearDown() override {
        Quit();  // the last save written, as every run of the game ends
        ShippedCafeTest::TearDown();
    }
    // The layout's starter pile (the one with a starting-content save; the areas' piles have none).
    Cafe::Currency::GridCurrencyStorage* StarterPile() {
        for (auto* p : tw.World().FindObjectsOfType<Cafe::Currency::GridCurrencyStorage>()) {
            if (p->GetGameObject().GetComponent<Cafe::StartingContentSave>()) return p;
        }
        return nullptr;
    }
    Cafe::Storage::FoodStackStorage* CounterStack() {
        for (auto* s : tw.World().FindObjectsOfType<Cafe::StartingContentSave>()) {
            if (auto* stack = s->GetGameObject().GetComponentInChildren<Cafe::Storage::FoodStackStorage>(true)) return stack;
        }
        return nullptr;
    }
    int Money() { return Save().Resources().GetAmount(EResourceType::Money); }
    // Drops the starting content's entries from the written save, as a save from before they were kept.
    void ForgetStartingContentInTheFile() {
        const std::filesystem::path file = data / "Save.json";
        nlohmann::json doc;
        {
            std::ifstream in(file);
            ASSERT_TRUE(in.good()) << file;
            in >> doc;
        }
        auto& list = doc.at("areaSaveDatass").at("resourcesList");
        const size_t before = list.size();
        for (auto it = list.begin(); it != list.end();)
            it = it->at("<Id>k__BackingField").get<std::string>().find('@') != std::string::npos ? list.erase(it) : it + 1;
        ASSERT_EQ(before - list.size(), 2u) << "expected the pile's and the counter's entries";
        std::ofstream(file) << doc.dump();
    }
};

TEST_F(StartingContentTest, ACollectedStarterPileAndTakenDishesStayGoneAfterARestart) {
    Cafe::Currency::GridCurrencyStorage* pile = StarterPile();
    ASSERT_NE(pile, nullptr);
    const int inPile = pile->StoredAmount();
    ASSERT_GT(inPile, 0);
    Cafe::Storage::FoodStackStorage* counter = CounterStack();
    ASSERT_NE(counter, nullptr);
    const int dishes = counter->Count();
    ASSERT_GE(dishes, 2);
    const int before = Money();
    ASSERT_TRUE(WalkTo(pile->GetTransform().Position(), 0.2f));
    ASSERT_GE(tw.StepUntil([&] { return Money() == before + inPile; }, 60 * 10), 0);
    EXPECT_EQ(StarterPile()->StoredAmount(), 0);
    // One dish taken off the counter.
    counter->RemovePreviousFood();
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    ASSERT_NE(StarterPile(), nullptr);
    EXPECT_EQ(StarterPile()->StoredAmount(), 0) << "the collected pile came back";
    EXPECT_EQ(StarterPile()->ShownVisuals(), 0);
    EXPECT_EQ(Money(), before + inPile);
    ASSERT_NE(CounterStack(), nullptr);
    EXPECT_EQ(CounterStack()->Count(), dishes - 1);
}

TEST_F(StartingContentTest, AnOldSaveWithoutTheEntriesGetsTheStartingContentOnce) {
    ASSERT_NE(StarterPile(), nullptr);
    ASSERT_NE(CounterStack(), nullptr);
    const int inPile = StarterPile()->StoredAmount();
    const int dishes = CounterStack()->Count();
    const int money = Money();
    Quit();
    ASSERT_NO_FATAL_FAILURE(ForgetStartingContentInTheFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NE(StarterPile(), nullptr);
    EXPECT_EQ(StarterPile()->StoredAmount(), inPile);
    ASSERT_NE(CounterStack(), nullptr);
    EXPECT_EQ(CounterStack()->Count(), dishes);
    EXPECT_EQ(Money(), money);
    // Collected now, it does not come back.
    ASSERT_TRUE(WalkTo(StarterPile()->GetTransform().Position(), 0.2f));
    ASSERT_GE(tw.StepUntil([&] { return Money() == money + inPile; }, 60 * 10), 0);
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    ASSERT_NE(StarterPile(), nullptr);
    EXPECT_EQ(StarterPile()->StoredAmount(), 0);
}

}  // namespace
