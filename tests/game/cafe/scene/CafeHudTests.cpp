/*
 * Checks the cafe's top bar, first with the shipped layout and then with damaged ones. The fixture
 * tests build the hud alone, hand it the wallet and the experience through Construct, and step the
 * world before they read its texts. The last test does without the fixture: it starts the whole
 * cafe scene on a temporary copy of the assets and expects the stepping to throw.
 */
#include "../AreaTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeHud.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/config/UiLayoutAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Content::Scripts;
using SO::EResourceType;

namespace {

class CafeHudTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    Config::AssetDatabase assets{REEF_SOURCE_ASSETS};
    // Initialised from assets, so it has to stay declared after it.
    const Engine::UiLayout& layout = assets.Load<Config::UiLayoutAsset>("ui/CafeHud").Layout;

    Cafe::Scene::CafeHud* MakeHud(const Engine::UiLayout& look) {
        auto* hud = tw.Create("Hud")->AddComponent<Cafe::Scene::CafeHud>(look);
        hud->Construct(wallet, Experience());
        return hud;
    }
};

}  // namespace

// The shipped top bar shows the wallet's money and raw fish and the level, and follows them.
TEST_F(CafeHudTest, ThePillsShowTheWalletAndTheLevelAndFollowThem) {
    Save().Resources().SetAmount(EResourceType::Money, 45);
    Save().Resources().SetAmount(EResourceType::RawFish, 7);
    Cafe::Scene::CafeHud* hud = MakeHud(layout);
    tw.Step();
    ASSERT_NE(hud->MoneyText(), nullptr);
    ASSERT_NE(hud->FishText(), nullptr);
    ASSERT_NE(hud->LevelText(), nullptr);
    EXPECT_EQ(hud->MoneyText()->GetText(), "45");
    EXPECT_EQ(hud->FishText()->GetText(), "7");
    EXPECT_EQ(hud->LevelText()->VisibleText(), "Lv 1");
    EXPECT_EQ(hud->MoneyText()->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "Money");

    wallet.Add(EResourceType::Money, 5);
    // 100 experience is enough to go from level 1 to level 2.
    Experience().Add(100);
    tw.Step();
    EXPECT_EQ(hud->MoneyText()->GetText(), "50");
    EXPECT_EQ(hud->LevelText()->VisibleText(), "Lv 2");
}

// A layout without a pill is logged by path; the other pills still count.
TEST_F(CafeHudTest, ALayoutWithoutAPillIsLoggedAndTheOthersStillCount) {
    // A copy, so the node is taken out of this test's layout and not out of the loaded asset.
    Engine::UiLayout noFish = layout;
    std::erase_if(noFish.nodes, [](const Engine::UiLayoutNode& n) { return n.name == "RawFish"; });
    // Has to exist before MakeHud to catch what is logged while the hud is built.
    Engine::LogCapture log;
    Save().Resources().SetAmount(EResourceType::Money, 12);
    Cafe::Scene::CafeHud* hud = MakeHud(noFish);
    tw.Step();
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("UI: no node \"RawFish/Amount\" in the layout built under \"Hud\""));
    EXPECT_EQ(hud->FishText(), nullptr);
    EXPECT_EQ(hud->MoneyText()->GetText(), "12");
}

// A broken top bar file stops the cafe with the configuration error naming the file and key.
TEST(CafeHudFile, ABrokenHudLayoutStopsTheCafeWithOneLine) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("reef-hud-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(REEF_SOURCE_ASSETS, folder / "assets", std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "assets" / "ui" / "CafeHud.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game reads it.
    std::ofstream(file) << R"({"nodes": [{"name": "Money", "size": [150, 44], "image": {"sprite": "Pill"}}]})";
    Engine::Platform::Paths::SetDataFolderOverride(folder / "data");
    std::string error;
    {
        // The inner block destroys the world and the setup before the data folder is reset and the
        // files are deleted.
        TestSupport::TestWorld tw;
        GameSetup setup(tw.World(), folder / "assets");
        Cafe::Scene::AddCafeScene(setup);
        GameSetup::Result started = setup.Start();
        // Start still succeeds with the broken file; the error only comes out of the steps below.
        ASSERT_TRUE(started.Ok()) << started.Error();
        try {
            tw.Step(5);
        } catch (const Config::ConfigError& e) {
            // If nothing is thrown, error stays empty and the comparison at the end fails.
            error = e.what();
        }
    }
    Engine::Platform::Paths::SetDataFolderOverride({});
    std::filesystem::remove_all(folder);
    EXPECT_EQ(error, "Config error in " + file.string() +
                         " at nodes[0].image.sprite: expected a sprite the renderer draws (Circle, Ring, RoundedPanel) "
                         "or \"\" for a plain quad, found \"Pill\"");
}
