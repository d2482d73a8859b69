// The starting money pile and the counter's first dishes are handed out once: the real game,
// started headless, quit and started again on the same save folder.

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Joystick.h"
#include "game/GameSetup.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/kinds/StartingContentSave.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace Content::Scripts;
using SO::EResourceType;

class StartingContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("cafe-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        Engine::Platform::Paths::SetDataFolderOverride(data);
    }
    void TearDown() override {
        Quit();
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Launch() {
        tw = std::make_unique<TestSupport::TestWorld>();
        setup = std::make_unique<GameSetup>(tw->World(), REEF_SOURCE_ASSETS);
        Cafe::Scene::AddCafeScene(*setup);
        GameSetup::Result started = setup->Start();
        ASSERT_TRUE(started.Ok()) << started.Error();
        tw->Step(3);
        storage = tw->World().FindObjectOfType<Storage::StorageService>(true);
        ASSERT_NE(storage, nullptr);
    }
    // As the game does on quit: the save is written, then everything goes.
    void Quit() {
        if (storage) {
            EXPECT_TRUE(storage->Save());
        }
        storage = nullptr;
        setup.reset();
        tw.reset();
    }
    // The layout's starter pile (the one with a starting-content save; the areas' piles have none).
    Cafe::Currency::GridCurrencyStorage* StarterPile() {
        for (auto* p : tw->World().FindObjectsOfType<Cafe::Currency::GridCurrencyStorage>()) {
            if (p->GetGameObject().GetComponent<Cafe::StartingContentSave>()) return p;
        }
        return nullptr;
    }
    Cafe::Storage::FoodStackStorage* CounterStack() {
        for (auto* s : tw->World().FindObjectsOfType<Cafe::StartingContentSave>()) {
            if (auto* stack = s->GetGameObject().GetComponentInChildren<Cafe::Storage::FoodStackStorage>(true)) return stack;
        }
        return nullptr;
    }
    int Money() { return storage->SavesDataObject().Resources().GetAmount(EResourceType::Money); }
    void WalkOnto(const Engine::Vector3& target) {
        auto* players = tw->World().FindObjectOfType<Services::Caffe::PlayerService>();
        ASSERT_NE(players, nullptr);
        auto* stick = tw->World().FindObjectOfType<Engine::Joystick>();
        ASSERT_NE(stick, nullptr);
        auto& input = tw->World().GetSystem<Engine::ScriptedInput>();
        for (int frame = 0; frame < 60 * 20; ++frame) {
            Engine::Vector3 d = target - players->Player()->GetTransform().Position();
            d.y = 0.0f;
            const float distance = glm::length(d);
            if (distance <= 0.2f) break;
            input.SetJoystickDirection(*stick, Engine::Vector2{d.x, d.z} / distance * (distance < 1.0f ? 0.5f : 1.0f));
            tw->Step();
        }
        input.SetJoystickDirection(*stick, {0.0f, 0.0f});
        tw->Step();
    }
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

    std::filesystem::path data;
    std::unique_ptr<TestSupport::TestWorld> tw;
    std::unique_ptr<GameSetup> setup;
    Storage::StorageService* storage = nullptr;
};

TEST_F(StartingContentTest, ACollectedStarterPileAndTakenDishesStayGoneAfterARestart) {
    Launch();
    Cafe::Currency::GridCurrencyStorage* pile = StarterPile();
    ASSERT_NE(pile, nullptr);
    const int inPile = pile->StoredAmount();
    ASSERT_GT(inPile, 0);
    Cafe::Storage::FoodStackStorage* counter = CounterStack();
    ASSERT_NE(counter, nullptr);
    const int dishes = counter->Count();
    ASSERT_GE(dishes, 2);
    const int before = Money();
    WalkOnto(pile->GetTransform().Position());
    ASSERT_GE(tw->StepUntil([&] { return Money() == before + inPile; }, 60 * 10), 0);
    EXPECT_EQ(StarterPile()->StoredAmount(), 0);
    // One dish taken off the counter.
    counter->RemovePreviousFood();
    Quit();

    Launch();
    ASSERT_NE(StarterPile(), nullptr);
    EXPECT_EQ(StarterPile()->StoredAmount(), 0) << "the collected pile came back";
    EXPECT_EQ(StarterPile()->ShownVisuals(), 0);
    EXPECT_EQ(Money(), before + inPile);
    ASSERT_NE(CounterStack(), nullptr);
    EXPECT_EQ(CounterStack()->Count(), dishes - 1);
}

TEST_F(StartingContentTest, AnOldSaveWithoutTheEntriesGetsTheStartingContentOnce) {
    Launch();
    const int inPile = StarterPile()->StoredAmount();
    const int dishes = CounterStack()->Count();
    const int money = Money();
    Quit();
    ForgetStartingContentInTheFile();

    Launch();
    ASSERT_NE(StarterPile(), nullptr);
    EXPECT_EQ(StarterPile()->StoredAmount(), inPile);
    EXPECT_EQ(CounterStack()->Count(), dishes);
    EXPECT_EQ(Money(), money);
    // Collected now, it does not come back.
    WalkOnto(StarterPile()->GetTransform().Position());
    ASSERT_GE(tw->StepUntil([&] { return Money() == money + inPile; }, 60 * 10), 0);
    Quit();
    Launch();
    EXPECT_EQ(StarterPile()->StoredAmount(), 0);
}

}  // namespace
