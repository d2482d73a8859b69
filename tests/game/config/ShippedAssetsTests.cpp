#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/cafe/kinds/KitchenPrefab.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/MarkerSO.h"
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

// Records when the skin change's clip asks for the outfit switch.
struct SkinSwitchRecorder : Engine::Component {
    int switched = 0;
    double at = -1.0;
    bool OnMessage(std::string_view message) override {
        if (message != "SwitchSkin") return false;
        ++switched;
        at = Engine::Time::TimeSinceStart();
        return true;
    }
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
        {"ui/CafeHud", {"Money/Amount", "RawFish/Amount", "Pearl/Amount", "Level/Title", "Level/Bar/Amount"},
         {"Level/Bar/Fill", "Settings"}},
        {"ui/RewardScreen", {"Window/Experience/Gained", "Window/Experience/Level/Number"},
         {"Window/Rewards", "Window/Experience/Bar/Fill", "Window/Close", "Icons/RawFish", "Icons/Pearl"}},
        {"ui/LevelUpScreen", {"Window/Money/Amount", "Window/Level"}, {"Window/Rewards", "Window/Close"}},
        {"ui/SettingsScreen", {}, {"Window/Music/Toggle/Handle", "Window/Sound/Toggle/HandleOn",
                                   "Window/Vibration/Toggle/BackgroundOn", "Window/Privacy", "Window/Close"}},
        {"ui/RewardEntry", {"Entry/Amount"}, {"Entry/Icon"}},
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

// The player's body and graph load clean from the cafe's tuning and play as the game drives them:
// the capsule stands on the floor, moving walks, stopping idles, the skin change switches the
// outfit half-way through its clip and goes back to idle, the dive takes over from any state.
TEST(ShippedAssetsTest, ThePlayerPrefabLoadsCleanAndItsGraphPlaysAsTheGameDrivesIt) {
    Engine::LogCapture log;
    ShippedGame game;
    Config::AssetDatabase& db = game.Assets();
    const auto& cafe = db.Load<Cafe::Scene::CafeSceneTuning>("CafeScene");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    ASSERT_EQ(cafe.Player.asset, &db.Load<Config::CharacterPrefabAsset>("CafePlayer"));
    const Config::CharacterPrefabAsset& body = *cafe.Player;
    EXPECT_NEAR(body.Controller.center.y, body.Controller.height * 0.5f, 1e-5f) << "the capsule stands on the floor";
    EXPECT_EQ(body.Animator.Controller->Validate(), "");

    TestSupport::TestWorld tw;
    Engine::GameObject* go = tw.Create("Player");
    auto* skin = go->AddComponent<SkinSwitchRecorder>();
    auto* animator = go->AddComponent<Engine::Animator>(body.Animator.Controller);
    using Player::Caffe::CharacterAnimations;
    auto state = [&] { return std::string(animator->GetCurrentStateInfo(0).name); };
    tw.Step();
    EXPECT_EQ(state(), "Idle");
    animator->SetFloat(CharacterAnimations::VelocityHash, 0.5f);
    tw.Step(2);
    EXPECT_EQ(state(), "Walk");
    animator->SetFloat(CharacterAnimations::VelocityHash, 0.0f);
    tw.Step(2);
    EXPECT_EQ(state(), "Idle");
    const double changeAt = Engine::Time::TimeSinceStart();
    animator->SetTrigger(CharacterAnimations::ChangeSkinHash);
    tw.Step();
    EXPECT_EQ(state(), "ChangeSkin");
    tw.StepSeconds(1.5);
    EXPECT_EQ(skin->switched, 1);
    EXPECT_NEAR(skin->at - changeAt, 0.5, 0.05) << "half-way through a one-second clip";
    EXPECT_EQ(state(), "Idle");
    animator->SetFloat(CharacterAnimations::VelocityHash, 0.5f);
    tw.Step(2);
    animator->SetTrigger(CharacterAnimations::DiveHash);
    tw.Step();
    EXPECT_EQ(state(), "Dive");
}

// The kitchen prefab, the money pile, the markers' buzz and the screen's stick as the cafe reads
// them: clean, and sensible for the shipped layout.
TEST(ShippedAssetsTest, KitchenPrefabPileMarkersAndStickLoadCleanAndFitTheLayout) {
    Engine::LogCapture log;
    ShippedGame game;
    Config::AssetDatabase& db = game.Assets();
    const auto& cafe = db.Load<Cafe::Scene::CafeSceneTuning>("CafeScene");
    const Cafe::CafeLayout layout = Cafe::CafeLayout::Load(db);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);

    ASSERT_EQ(cafe.Kitchen.asset, &db.Load<Cafe::KitchenPrefab>("KitchenPrefab"));
    const Cafe::KitchenPrefab& kitchen = *cafe.Kitchen;
    // Standing on the cooking spot must not also take the cooked fish away, and the reverse.
    const Engine::Vector3 gap = kitchen.PickUpZone.Position - kitchen.CookingSpot.Position;
    const float apart = (kitchen.PickUpZone.Size + kitchen.CookingSpot.Size) * 0.5f;
    EXPECT_TRUE(std::abs(gap.x) >= apart || std::abs(gap.z) >= apart) << "cooking spot and pick-up zone overlap";
    EXPECT_GT(kitchen.ProgressPopup.y, kitchen.OutputStorage.y) << "the timer shows above the counter";

    // Every pile of the layout shows all its coins.
    for (const Cafe::CafeLayout::Fixture& f : layout.Fixtures) {
        if (f.Kind == "MoneyPile") {
            EXPECT_LE(f.Visuals, cafe.MoneyPile.Height * cafe.MoneyPile.Width * cafe.MoneyPile.Length);
        }
    }
    // A marker's buzz, as shipped five pulses at least 0.15 s apart, fits within its payment.
    for (const Cafe::CafeLayout::Area& a : layout.Areas) {
        const SO::MarkerSO& marker = *a.Marker;
        SCOPED_TRACE(marker.SaveID);
        EXPECT_EQ(marker.HapticsAmount, 5);
        EXPECT_FLOAT_EQ(marker.HapticDelay, 0.15f);
        if (marker.Cost > 0) {
            EXPECT_LE(static_cast<float>(marker.HapticsAmount) * marker.HapticDelay, marker.BaseCompleteTime);
        }
    }
    // The stick's reach fits across the screen it is drawn for.
    EXPECT_LT(2.0f * cafe.Joystick.Radius, cafe.Hud.ReferenceResolution.x);
    EXPECT_GT(cafe.MarkerZoneSize, 0.0f);
}
