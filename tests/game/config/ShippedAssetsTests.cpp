#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "engine/ui/UiBuilder.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"
#include "game/economy/ExperienceStorageSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Content::Scripts;

namespace {

// The game's own data read as the game reads it: its files name the setup's templates and kinds.
struct ShippedGame {
    Engine::World world;
    GameSetup setup{world, REEF_SOURCE_ASSETS};
    ShippedGame() { Cafe::Scene::AddCafeScene(setup); }
    Config::AssetDatabase& Assets() { return setup.Assets(); }
};

}  // namespace

// The game data that ships must load without errors or warnings, and make sense as a game.
TEST(ShippedAssetsTest, LevelTableLoadsCleanAndGrows) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& table = db.Load<SO::ExperienceStorageSO>("ExperienceStorageConfig");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    ASSERT_GE(table.data.size(), 25u);
    for (size_t i = 1; i < table.data.size(); ++i) {
        EXPECT_GE(table.data[i].Experience, table.data[i - 1].Experience) << "level " << i;
        EXPECT_GE(table.data[i].VisitorsOptions.money, table.data[i - 1].VisitorsOptions.money) << "level " << i;
    }
}

// The cafe scene reaches its money and purchase looks through its own file; each must show
// something and never hold the player up: money flies and lands within a second, a pile's buzz
// is over within a second, the punch is seen.
TEST(ShippedAssetsTest, CafeMoneyAndPurchaseLooksLoadCleanAndStayBrief) {
    Engine::LogCapture log;
    ShippedGame game;
    Config::AssetDatabase& db = game.Assets();
    const auto& cafe = db.Load<Cafe::Scene::CafeSceneTuning>("CafeScene");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    struct Reached {
        const char* file;
        const void* asset;
        const void* named;
    };
    const Reached reached[] = {
        {"CurrencyStorageConfig", cafe.MoneyPileConfig.asset, &db.Load<SO::CurrencyStorageConfig>("CurrencyStorageConfig")},
        {"ReceiveCurrencyAnimation", cafe.ReceiveAnimation.asset,
         &db.Load<SO::CurrencyAnimationSO>("ReceiveCurrencyAnimation")},
        {"DispenseCurrencyAnimation", cafe.DispenseAnimation.asset,
         &db.Load<SO::CurrencyDispenseSO>("DispenseCurrencyAnimation")},
        {"PurchaseAnimation", cafe.PurchaseAnimation.asset, &db.Load<SO::PurchaseAnimationSO>("PurchaseAnimation")},
    };
    for (const Reached& r : reached) EXPECT_EQ(r.asset, r.named) << r.file;

    const SO::CurrencyStorageConfig& pile = *cafe.MoneyPileConfig;
    EXPECT_GT(pile.HapticsAmount, 0);
    EXPECT_LE(pile.HapticsAmount * pile.HapticDelay, 1.0f);
    const SO::CurrencyAnimationSO& pickup = *cafe.ReceiveAnimation;
    EXPECT_GT(pickup.FlyOutDuration + pickup.FlyInDuration, 0.0f);
    EXPECT_LE(pickup.FlyOutDuration + pickup.FlyInDuration, 1.0f);
    const SO::CurrencyAnimation& coin = cafe.DispenseAnimation->Animation;
    EXPECT_TRUE(static_cast<bool>(cafe.DispenseAnimation->CoinTemplate)) << "coins fly";
    EXPECT_GT(coin.duration, 0.0f);
    EXPECT_LE(coin.duration, 1.0f);  // the marker waits this long before it takes money
    EXPECT_LT(coin.spawnDelay, coin.duration) << "coins in the air overlap into a stream";
    const SO::PurchaseAnimationSO& punch = *cafe.PurchaseAnimation;
    EXPECT_GT(punch.Duration, 0.0f);
    EXPECT_LE(punch.Duration, 1.0f);
    EXPECT_GT(punch.Vibrato, 0);
}

// The shipped layouts load without errors or warnings and hold the parts the game binds by path;
// the cafe tuning names the price panel's layout.
TEST(ShippedAssetsTest, LayoutsLoadCleanWithThePartsTheGameBinds) {
    struct Case {
        const char* layout;
        std::vector<const char*> texts, objects;
    };
    const Case cases[] = {
        {"ui/MarkerPanel", {"Available/Cost", "Locked/Level"}, {"Available", "Locked", "Available/Fill"}},
        {"ui/CafeHud", {"Money/Amount", "RawFish/Amount", "Level/Amount"}, {}},
        {"ui/DemoHud", {}, {"Coins"}},
    };
    ShippedGame game;
    Config::AssetDatabase& db = game.Assets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Engine::LogCapture log;
        const Engine::UiLayout& layout = db.Load<Config::UiLayoutAsset>(c.layout).Layout;
        TestSupport::TestWorld tw;
        Engine::UiView view = Engine::UiBuilder::Build(layout, tw.Create("Screen")->GetTransform());
        for (const char* path : c.texts) EXPECT_NE(view.Get<Engine::Text>(path), nullptr) << path;
        for (const char* path : c.objects) EXPECT_NE(view.Object(path), nullptr) << path;
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
    }
    EXPECT_EQ(db.Load<Cafe::Scene::CafeSceneTuning>("CafeScene").MarkerPanel.asset,
              &db.Load<Config::UiLayoutAsset>("ui/MarkerPanel"));
}
