// The diver upgrades in the built game: a player whose cafe has its dive shop walks onto the
// shop's mat, the upgrade panel opens, and a tap on the damage cell's buy button pays for the
// next step and writes it into the save.

#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using RunResult = TestSupport::GameRun;
using TestSupport::ReadJson;
using TestSupport::RunHeadless;

class UpgradesRun : public TestSupport::RunFolderTest {
protected:
    // A cafe at level 2 with its grill, reception, first tables and dive shop bought, and 200 money.
    std::filesystem::path Cafe(const std::string& name) {
        std::string areas;
        for (const char* id : {"Kitchen1", "Reception", "Dining1", "Upgrades"}) {
            if (!areas.empty()) areas += ",";
            areas += std::string(R"({"<Id>k__BackingField":")") + id +
                     R"(","<IsPurchased>k__BackingField":true,"InputResources":0,"OutputResources":0,"Visitors":0})";
        }
        return Write(name + "/Save.json",
                     R"({"generalData":{"<CurExperience>k__BackingField":70,)"
                     R"("<IsFirstLaunch>k__BackingField":false},)"
                     R"("resourceSaveData":{"resourcesList":[{"<Id>k__BackingField":0,"<Amount>k__BackingField":200}]},)"
                     R"("areaSaveDatass":{"resourcesList":[)" +
                         areas + "]}}")
            .parent_path();
    }
    std::filesystem::path Script(const std::string& text) {
        return Write("script-" + std::to_string(++scripts) + ".txt", text);
    }
    static nlohmann::json Run(const std::filesystem::path& dir, const std::filesystem::path& script, std::string& output) {
        RunResult r = RunHeadless("--frames 220 --fixed-dt 0.0166667 --seed 1 --data-dir " + dir.string() + " --script " +
                                  script.string());
        output = r.output;
        EXPECT_EQ(r.code, 0) << r.output;
        return ReadJson(dir / "Save.json");
    }

    // The headless screen is 720 x 1280 pixels for the 540 x 960 canvas; the damage cell's buy
    // button stands at (420, 476) on the canvas.
    static constexpr const char* TapDamage = "170 pointer-down 0 560 635\n172 pointer-up 0 560 635\n";
    // From the start spot: up to the shop's row, then left onto its mat.
    static constexpr const char* WalkToShop = "1 key-down UpArrow\n53 key-up UpArrow\n54 key-down LeftArrow\n99 key-up LeftArrow\n";
    int scripts = 0;
};

TEST_F(UpgradesRun, WalkingOntoTheDiveShopOpensThePanelAndATapBuysTheNextDamageStep) {
    std::string output;
    const nlohmann::json save = Run(Cafe("walk"), Script(std::string(WalkToShop) + TapDamage), output);
    ASSERT_TRUE(save.is_object()) << output;
    EXPECT_EQ(save["playerUpgradeSaveData"]["<DamageIndex>k__BackingField"], 1) << output;
    EXPECT_NE(output.find("Upgrade purchased_Damage_1"), std::string::npos) << output;
    int money = -1;
    for (const auto& r : save["resourceSaveData"]["resourcesList"])
        if (r["<Id>k__BackingField"] == 0) money = r["<Amount>k__BackingField"];
    EXPECT_EQ(money, 160) << "the shipped first damage step costs 40";
}

// The same tap without the walk lands on the cafe, not on a panel: nothing is bought.
TEST_F(UpgradesRun, WithoutStandingOnTheMatTheSameTapBuysNothing) {
    std::string output;
    const nlohmann::json save = Run(Cafe("still"), Script(TapDamage), output);
    ASSERT_TRUE(save.is_object()) << output;
    EXPECT_EQ(save["playerUpgradeSaveData"]["<DamageIndex>k__BackingField"], 0) << output;
    EXPECT_EQ(output.find("Upgrade purchased_"), std::string::npos) << output;
}

}  // namespace
