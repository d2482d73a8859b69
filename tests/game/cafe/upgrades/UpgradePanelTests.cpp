// The diver upgrade panel as shipped (its layouts), on a small table of three harpoon levels:
//   level 1 (free): Damage 10 | 13 for 40 | 17 for 80; FireRate 0.5 | 0.25 for 45; Health 100 | 120 for 50;
//                   MoveSpeed 3 (one step); Oxygen 30 | 38 for nothing
//   level 2 (15 pearls): Damage 20 | 26; FireRate 0.3; Health 160; MoveSpeed 3.6 | 3.9; Oxygen 50
//   level 3 (40 pearls): one step of everything
// The cells stand in the layout's order: Damage, FireRate, Health, MoveSpeed, Oxygen.

#include "../ui/CafeScreensFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AnalyticsManager.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/upgrades/UiTutorialArrow.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/cafe/upgrades/UiUpgradeStar.h"
#include "game/cafe/upgrades/UiUpgradeStatCells.h"
#include "game/cafe/upgrades/UpgradesArea.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include <gtest/gtest.h>

#include <string>

using namespace Content::Scripts;
using SO::EResourceType;
using SO::Upgrades::EUpgradeType;
using SO::Upgrades::PlayerLevel;
using SO::Upgrades::PlayerSeaUpgradeSO;
using UI::Upgrades::UiUpgradeCell;
using UI::Upgrades::UiUpgradePanel;

namespace {

enum Cell { Damage, FireRate, Health, MoveSpeed, Oxygen };

PlayerLevel Level(int price, std::vector<std::pair<float, int>> damage, std::vector<std::pair<float, int>> fireRate,
                  std::vector<std::pair<float, int>> health, std::vector<std::pair<float, int>> moveSpeed,
                  std::vector<std::pair<float, int>> oxygen) {
    PlayerLevel l;
    l.Price = price;
    for (auto [v, p] : damage) l.DamageLevels.push_back({v, p});
    for (auto [v, p] : fireRate) l.FireRateLevels.push_back({v, p});
    for (auto [v, p] : health) l.HealthLevel.push_back({v, p});
    for (auto [v, p] : moveSpeed) l.MoveSpeedLevels.push_back({v, p});
    for (auto [v, p] : oxygen) l.OxygenLevels.push_back({v, p});
    return l;
}

class UpgradePanelTest : public ::testing::Test, public CafeTest::ScreensFixture {
protected:
    PlayerSeaUpgradeSO table;

    UpgradePanelTest() {
        table.PlayerLevels.push_back(Level(0, {{10, 0}, {13, 40}, {17, 80}}, {{0.5f, 0}, {0.25f, 45}}, {{100, 0}, {120, 50}},
                                           {{3, 0}}, {{30, 0}, {38, 0}}));
        table.PlayerLevels.push_back(Level(15, {{20, 0}, {26, 180}}, {{0.3f, 0}}, {{160, 0}}, {{3.6f, 0}, {3.9f, 200}}, {{50, 0}}));
        table.PlayerLevels.push_back(Level(40, {{45, 0}}, {{0.2f, 0}}, {{240, 0}}, {{4.4f, 0}}, {{75, 0}}));
        tw.Create("AnalyticsManager")->AddComponent<Analytics::AnalyticsManager>();
    }

    UiUpgradePanel* Panel() { return ui->UpgradePanel(); }
    void Open() {
        Panel()->Construct(*storage, wallet, table, haptic, audio);
        Panel()->OpenPanel();
    }
    auto& Upgrades() { return Save().PlayerUpgradeData(); }
    UiUpgradeCell* CellAt(Cell c) { return Panel()->Cells().at(static_cast<size_t>(c)).Get(); }
    Engine::GameObject* Node(Engine::Component& owner, const char* path) {
        Engine::Transform* t = owner.GetTransform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->GetGameObject() : nullptr;
    }
    std::string TextOf(Engine::Component& owner, const char* path) {
        Engine::GameObject* go = Node(owner, path);
        return go ? go->GetComponent<Engine::Text>()->GetText() : "<none>";
    }
    std::string Price(Cell c) { return TextOf(*CellAt(c), "Buy/Enabled/Price"); }
    std::string Caption(Cell c) { return TextOf(*CellAt(c), "Buy/Disabled/Caption"); }
    std::string Value(Cell c) { return TextOf(*CellAt(c), "Value"); }
    std::string LevelText(Cell c) { return TextOf(*CellAt(c), "Level"); }
    bool Shows(Cell c, const char* path) { return Node(*CellAt(c), path)->ActiveSelf(); }
    bool Buyable(Cell c) { return CellAt(c)->BuyButton()->IsInteractable(); }
    bool Greyed(Cell c) { return Node(*CellAt(c), "Buy")->GetComponent<Engine::Image>()->IsGreyed(); }
    bool ArrowShown(Cell c) { return Node(*CellAt(c), "Pointer")->ActiveSelf(); }

    Engine::Component& Evo() { return *Panel(); }
    const char* EvoPath(const char* rest) { return (evoPath = std::string("Window/Evolution/") + rest).c_str(); }
    bool EvolveEnabled() { return Panel()->Evolution().BuyButton()->IsInteractable(); }
    bool EvolveArrow() { return Node(Evo(), EvoPath("Button/Pointer"))->ActiveSelf(); }
    bool LockShown() { return Node(Evo(), EvoPath("Next/Lock"))->ActiveSelf(); }
    float Fill() { return Node(Evo(), EvoPath("Progress/Fill"))->GetComponent<Engine::Image>()->FillAmount(); }
    std::string Progress() { return TextOf(Evo(), EvoPath("Progress/Text")); }
    int LitStars(const char* row) {
        int lit = 0;
        for (auto* t : Node(Evo(), EvoPath(row))->GetTransform().Children())
            lit += t->GetGameObject().GetComponent<UI::Upgrades::UiUpgradeStar>()->IsLit() ? 1 : 0;
        return lit;
    }
    void MaxLevelOne() {
        Upgrades().SetDamageIndex(2);
        Upgrades().SetFireRateIndex(1);
        Upgrades().SetHealthIndex(1);
        Upgrades().SetOxygenIndex(1);
    }

    std::string evoPath;
};

// A fresh save: each cell shows its step of the first harpoon, its next value in green and its
// price; what the wallet cannot pay is greyed and not pressable.
TEST_F(UpgradePanelTest, AFreshSaveShowsEveryCellsFirstStepNextValueAndPrice) {
    wallet.Add(EResourceType::Money, 45);
    Open();
    EXPECT_TRUE(Panel()->IsShown());
    ASSERT_EQ(Panel()->Cells().size(), 5u);
    EXPECT_EQ(Value(Damage), "10 > <color=#00FF00>13</color>");
    EXPECT_EQ(LevelText(Damage), "Level 1/3");
    EXPECT_EQ(Price(Damage), "40");
    EXPECT_EQ(Value(Health), "100 > <color=#00FF00>120</color>");
    EXPECT_EQ(Price(Health), "50");
    struct Case {
        Cell cell;
        bool buyable;
    };
    for (const Case& c : {Case{Damage, true}, Case{FireRate, true}, Case{Health, false}}) {
        EXPECT_EQ(Buyable(c.cell), c.buyable) << c.cell;
        EXPECT_EQ(Greyed(c.cell), !c.buyable) << c.cell;
        EXPECT_TRUE(Shows(c.cell, "Buy/Enabled")) << c.cell;
        EXPECT_FALSE(Shows(c.cell, "Buy/Disabled")) << c.cell;
    }
    EXPECT_EQ(TextOf(*Panel(), "Window/Header/Money/Amount"), "45");
    EXPECT_EQ(TextOf(*Panel(), "Window/Header/Pearl/Amount"), "0");
    EXPECT_EQ(Progress(), "0/5");
    EXPECT_TRUE(LockShown());
}

// The fire rate is shown as shots per second with two decimals: 0.5 s and 0.25 s are 2.00 and 4.00.
TEST_F(UpgradePanelTest, TheFireRateCellShowsShotsPerSecondWithTwoDecimals) {
    Open();
    EXPECT_EQ(Value(FireRate), "2.00 > <color=#00FF00>4.00</color>");
    Upgrades().SetFireRateIndex(1);
    Panel()->UpdateInfo();
    EXPECT_EQ(Value(FireRate), "4.00");
}

// A tap on a step the wallet can pay: the click, the money, the saved step, the report, one
// pulse, and the whole panel redrawn from the new step.
TEST_F(UpgradePanelTest, BuyingAStepPaysRaisesTheSavedStepReportsItAndRedraws) {
    wallet.Add(EResourceType::Money, 100);
    Open();
    tw.StepSeconds(0.1);  // past the haptics' pacing from the start
    Engine::LogCapture log;
    const int clicks = PlaysOf("click");
    CellAt(Damage)->BuyButton()->Press();
    EXPECT_EQ(PlaysOf("click"), clicks + 1);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 60);
    EXPECT_EQ(Upgrades().DamageIndex(), 1);
    EXPECT_TRUE(log.Contains("Upgrade purchased_Damage_1"));
    EXPECT_EQ(pulses.size(), 1u);
    EXPECT_EQ(Value(Damage), "13 > <color=#00FF00>17</color>");
    EXPECT_EQ(LevelText(Damage), "Level 2/3");
    EXPECT_EQ(Price(Damage), "80");
    EXPECT_FALSE(Buyable(Damage)) << "60 does not pay 80";
    EXPECT_EQ(TextOf(*Panel(), "Window/Header/Money/Amount"), "60");
    EXPECT_EQ(Progress(), "1/5");
    // A tap that still reaches the greyed button's handler buys nothing.
    CellAt(Damage)->OnBuyBtnClick();
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 60);
    EXPECT_EQ(Upgrades().DamageIndex(), 1);
}

// A free next step says "FREE" with the pointer over it, and is bought with an empty wallet.
TEST_F(UpgradePanelTest, AFreeStepShowsFreeWithThePointerAndIsBoughtWithAnEmptyWallet) {
    Open();
    ASSERT_EQ(wallet.GetAmount(EResourceType::Money), 0);
    EXPECT_EQ(Price(Oxygen), "FREE");
    EXPECT_TRUE(ArrowShown(Oxygen));
    EXPECT_FALSE(ArrowShown(Damage));
    EXPECT_TRUE(Buyable(Oxygen));
    Engine::LogCapture log;
    CellAt(Oxygen)->BuyButton()->Press();
    EXPECT_EQ(Upgrades().OxygenIndex(), 1);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 0);
    EXPECT_TRUE(log.Contains("Upgrade purchased_Oxygen_1"));
    EXPECT_FALSE(ArrowShown(Oxygen));
    EXPECT_EQ(Value(Oxygen), "38");
}

// On the last step of a harpoon that is not the last, the cell asks for the next harpoon (counted
// from 1); a tap that still arrives there changes nothing and reads past no table.
TEST_F(UpgradePanelTest, TheLastStepOfAnEarlierHarpoonAsksForTheNextOneAndBuysNothing) {
    wallet.Add(EResourceType::Money, 1000);
    Open();
    EXPECT_EQ(Caption(MoveSpeed), "Need Harpoon LVL 2");
    EXPECT_EQ(Value(MoveSpeed), "3");
    EXPECT_TRUE(Shows(MoveSpeed, "Buy/Disabled"));
    EXPECT_FALSE(Shows(MoveSpeed, "Buy/Enabled"));
    EXPECT_FALSE(Buyable(MoveSpeed));
    EXPECT_TRUE(Greyed(MoveSpeed));
    CellAt(MoveSpeed)->OnBuyBtnClick();
    EXPECT_EQ(Upgrades().MoveSpeedIndex(), 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 1000);
    EXPECT_TRUE(pulses.empty());
}

// The evolve button works only with every stat on its last step and the pearls for the next harpoon.
TEST_F(UpgradePanelTest, EvolvingIsOfferedOnlyWithEveryStatMaxedAndThePearls) {
    struct Case {
        bool maxed;
        int pearls;
        bool enabled;
    };
    for (const Case& c : {Case{false, 100, false}, Case{true, 14, false}, Case{true, 0, false}, Case{true, 15, true}}) {
        Save().Resources().SetAmount(EResourceType::Pearl, c.pearls);
        Upgrades().SetDamageIndex(0);
        Upgrades().SetPlayerIndex(0);
        if (c.maxed) MaxLevelOne();
        Open();
        EXPECT_EQ(EvolveEnabled(), c.enabled) << c.maxed << " " << c.pearls;
        EXPECT_EQ(EvolveArrow(), c.enabled) << c.maxed << " " << c.pearls;
        EXPECT_EQ(LockShown(), !c.maxed);
        EXPECT_EQ(TextOf(Evo(), EvoPath("Button/Enabled/Price")), "15");
        // A tap that still arrives without the button's conditions does nothing.
        if (!c.enabled) {
            Panel()->Evolution().OnBuyBtnClick();
            EXPECT_EQ(Upgrades().PlayerIndex(), 0);
            EXPECT_EQ(wallet.GetAmount(EResourceType::Pearl), c.pearls);
        }
    }
}

// After evolving: the pearls are paid, every stat stands on step 0 of the new harpoon, the cells'
// levels go on from the old harpoon's, the pictures and stars move on, and it is reported.
TEST_F(UpgradePanelTest, AfterEvolvingEveryCellShowsTheNewHarpoonsFirstStepCountedOn) {
    Save().Resources().SetAmount(EResourceType::Pearl, 20);
    MaxLevelOne();
    Open();
    EXPECT_EQ(Progress(), "5/5");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(LitStars("Now/Stars"), 1);
    EXPECT_EQ(LitStars("Next/Stars"), 2);
    tw.StepSeconds(0.1);  // past the haptics' pacing from the start
    Engine::LogCapture log;
    Panel()->Evolution().BuyButton()->Press();
    EXPECT_EQ(wallet.GetAmount(EResourceType::Pearl), 5);
    EXPECT_EQ(Upgrades().PlayerIndex(), 1);
    for (EUpgradeType t : SO::Upgrades::AllUpgradeTypes) EXPECT_EQ(PlayerSeaUpgradeSO::SavedIndex(t, Upgrades()), 0);
    EXPECT_TRUE(log.Contains("Evolution ID : 1"));
    EXPECT_EQ(pulses.size(), 1u);
    struct Case {
        Cell cell;
        const char* level;
        const char* value;
    };
    for (const Case& c : {Case{Damage, "Level 4/5", "20 > <color=#00FF00>26</color>"}, Case{FireRate, "Level 3/3", "3.33"},
                          Case{Health, "Level 3/3", "160"}, Case{MoveSpeed, "Level 2/3", "3.6 > <color=#00FF00>3.9</color>"},
                          Case{Oxygen, "Level 3/3", "50"}}) {
        EXPECT_EQ(LevelText(c.cell), c.level) << c.cell;
        EXPECT_EQ(Value(c.cell), c.value) << c.cell;
    }
    EXPECT_EQ(Progress(), "0/2");
    EXPECT_EQ(LitStars("Now/Stars"), 2);
    EXPECT_EQ(LitStars("Next/Stars"), 3);
    auto sprite = [&](const char* path) { return Node(Evo(), EvoPath(path))->GetComponent<Engine::Image>()->sprite; };
    EXPECT_EQ(sprite("Now/Picture"), "Harpoon2");
    EXPECT_EQ(sprite("Next/Picture"), "Harpoon3");
    EXPECT_TRUE(Node(Evo(), EvoPath("Next/Picture"))->GetComponent<Engine::Image>()->IsGreyed());
}

// The last harpoon: "MAX" on every cell, the next stars the same as the current ones, no evolving,
// and a tap that still arrives at the evolve button changes nothing. Its one-step ladders make a
// level with nothing to climb: complete, not a division by zero.
TEST_F(UpgradePanelTest, TheLastHarpoonShowsMaxEverywhereAndEvolvesNoFurther) {
    Save().Resources().SetAmount(EResourceType::Pearl, 500);
    Upgrades().SetPlayerIndex(2);
    Open();
    for (Cell c : {Damage, FireRate, Health, MoveSpeed, Oxygen}) {
        EXPECT_EQ(Caption(c), "MAX") << c;
        EXPECT_FALSE(Buyable(c)) << c;
    }
    EXPECT_EQ(LitStars("Now/Stars"), 3);
    EXPECT_EQ(LitStars("Next/Stars"), 3);
    EXPECT_FALSE(EvolveEnabled());
    EXPECT_TRUE(Node(Evo(), EvoPath("Button/Disabled"))->ActiveSelf());
    EXPECT_FALSE(Node(Evo(), EvoPath("Button/Enabled"))->ActiveSelf());
    EXPECT_EQ(Progress(), "0/0");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    Panel()->Evolution().OnBuyBtnClick();
    EXPECT_EQ(Upgrades().PlayerIndex(), 2);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Pearl), 500);
}

// A harpoon that is not the last but has one step of everything is climbed already: full bar,
// no lock, and the evolve button on with the pearls.
TEST_F(UpgradePanelTest, AHarpoonOfOneStepLaddersIsCompleteAndCanBeEvolved) {
    table.PlayerLevels[1] = table.PlayerLevels[2];
    table.PlayerLevels[1].Price = 15;
    Upgrades().SetPlayerIndex(1);
    Save().Resources().SetAmount(EResourceType::Pearl, 40);
    Open();
    EXPECT_EQ(Progress(), "0/0");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(LockShown());
    EXPECT_TRUE(EvolveEnabled());
    Panel()->Evolution().BuyButton()->Press();
    EXPECT_EQ(Upgrades().PlayerIndex(), 2);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Pearl), 0);
}

// Close clicks every time; the panel hides once the close motion has played, and a second close
// meanwhile only clicks.
TEST_F(UpgradePanelTest, CloseClicksAndHidesThePanelAfterItsMotion) {
    Open();
    tw.StepSeconds(0.5);
    const int clicks = PlaysOf("click");
    Panel()->CloseButton()->Press();
    Panel()->CloseButton()->Press();
    EXPECT_EQ(PlaysOf("click"), clicks + 2);
    EXPECT_TRUE(Panel()->IsClosing());
    tw.StepSeconds(1.0);
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_FALSE(Panel()->IsClosing());
}

// The upgrades area opens the panel when the player steps into its zone, once bought.
TEST_F(UpgradePanelTest, TheUpgradesAreaOpensThePanelWhenThePlayerStepsIn) {
    Panel()->Construct(*storage, wallet, table, haptic, audio);
    Engine::GameObject* areaObject = tw.Create("UpgradesArea");
    auto* area = areaObject->AddComponent<Cafe::Area::UpgradesArea>();
    auto* trigger = tw.Create("Spot")->AddComponent<Cafe::Items::InputTrigger>(nullptr, 0u);
    area->SetUpgradesData(trigger);
    static_cast<Cafe::Area::BaseArea*>(area)->Construct(*storage);
    area->Construct(ui);
    Save::SavesDataObject::AreaSaveDatass::AreaData bought;
    bought.SetPurchased(true);
    area->Init(bought);
    EXPECT_FALSE(Panel()->IsShown());
    trigger->OnInputTriggerEnter.Invoke();
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_EQ(Value(Damage), "10 > <color=#00FF00>13</color>");
}

}  // namespace
