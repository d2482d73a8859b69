// The octopus's shared template and a level's boss entry as shipped, and broken ones refused with
// the file and the key named.

#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/sea/boss/OctoBossTemplateSO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using Content::Scripts::Config::AssetDatabase;
using Content::Scripts::Config::ConfigError;
using Content::Scripts::Sea::Boss::OctoBossLayout;
using Content::Scripts::Sea::Boss::OctoBossTemplateSO;
using nlohmann::json;

// Reads the file again on each call, so a case can spoil its own copy without touching another's.
// A missing or malformed file ends in a parse exception rather than an empty document.
json ShippedTemplate() {
    std::ifstream in(std::filesystem::path(REEF_SOURCE_ASSETS) / "config" / "OctoBoss.json");
    return json::parse(in);
}

// A layout the loader accepts, which the first test checks. The refusal cases depend on that: with
// one key spoiled in an otherwise good layout, the refusal can be put down to that key.
json ALayout() {
    return json::parse(R"({"Position": [0, -40, 0], "Size": 3, "Color": "#E0628F", "HitPointRadius": 0.7,
        "HitPointSpeed": 1.2, "Settings": {"Health": 150, "AttackCooldown": 3, "ChanceAttackType2": 0.25,
        "AttackProjectileAnimScale": 1, "ProjectileCount": [2, 4], "ProjectileDamage": 10, "ProjectileSpeed": 15,
        "ProjectileLifeTime": 4, "AttackChaseAnimScale": 0.8, "ProjectileChaseCount": [1, 2],
        "ProjectileChaseDamage": 8, "ProjectileChaseSpeed": 7.5, "ProjectileChaseLifeTime": 4}})");
}

class OctoBossConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files. Tests
        // within one process share the path, so TearDown has to empty it before the next SetUp.
        root = std::filesystem::temp_directory_path() / ("octo-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "config");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Writes `doc` as config/<name>.json and loads it as T; the refusal's line, or "" when accepted.
    template <class T>
    std::string Refusal(const std::string& name, const json& doc) {
        // The stream is a temporary, closed at the end of this statement. Given a name, it could
        // still hold unwritten text when the load below opens the file.
        std::ofstream(root / "config" / (name + ".json")) << doc.dump();
        // A new database per call, so a document loaded earlier under the same name cannot answer
        // for the one just written.
        AssetDatabase db(root);
        try {
            // Just ConfigError counts as a refusal; an exception of another type leaves the helper
            // and fails the test.
            db.Load<T>(name);
        } catch (const ConfigError& e) {
            return e.what();
        }
        // Accepting a broken document also fails its case: nothing is found in an empty string, so
        // both searches for the file and the key return npos.
        return "";
    }

    std::filesystem::path root;
};

TEST_F(OctoBossConfigTest, TheShippedTemplateReads) {
    AssetDatabase db(REEF_SOURCE_ASSETS);
    const OctoBossTemplateSO& look = db.Load<OctoBossTemplateSO>("OctoBoss");
    ASSERT_NE(look.BodyAnimator.Controller, nullptr);
    ASSERT_NE(look.TentacleAnimator.Controller, nullptr);
    EXPECT_GT(look.Projectile.Radius, 0.0f);
    // The control for the refusal test below: the layout must load unspoiled before its broken
    // variants prove anything.
    EXPECT_TRUE(Refusal<OctoBossLayout>("Layout", ALayout()).empty());
}

// The fight waits on the swing's events and sets the graphs' parameters: a template without them
// would never shoot or never wave, so it is refused at start.
TEST_F(OctoBossConfigTest, ATemplateWhoseGraphsLackWhatTheFightNeedsIsRefused) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void(json&)> breakIt;
    };
    const Case cases[] = {
        {"no attack-complete event", "BodyAnimator",
         [](json& d) {
             // Strips the events from all the states of the first layer, so no other state there
             // can still supply the one needed.
             for (auto& state : d["BodyAnimator"]["layers"][0]["states"]) state.erase("events");
         }},
        {"no tentacle speed", "TentacleAnimator",
         [](json& d) {
             auto& params = d["TentacleAnimator"]["parameters"];
             for (auto it = params.begin(); it != params.end(); ++it)
                 if ((*it)["name"] == "TentacleSpeed") {
                     // Erasing invalidates the iterator, so the loop has to stop here instead of
                     // stepping on.
                     params.erase(it);
                     break;
                 }
             // The states' references to the parameter go as well; otherwise the refusal could be
             // about a dangling reference and not about the missing parameter.
             for (auto& state : d["TentacleAnimator"]["layers"][0]["states"]) state.erase("speedParameter");
         }},
        {"a projectile of no size", "Radius", [](json& d) { d["Projectile"]["Radius"] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the shipped document again, so the damage of one case does not carry over
        // into the next.
        json doc = ShippedTemplate();
        c.breakIt(doc);
        const std::string line = Refusal<OctoBossTemplateSO>("OctoBoss", doc);
        EXPECT_NE(line.find("OctoBoss.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.key), std::string::npos) << line;
    }
}

TEST_F(OctoBossConfigTest, ALevelsBossWithImpossibleTuningIsRefusedNamingTheKey) {
    struct Case {
        const char* key;
        std::function<void(json&)> breakIt;
    };
    // Each key serves both as the trace label and as the text the refusal must contain. The values
    // are wrong in different ways: a chance of 1.5, a count range running from 4 down to 2, a
    // health of 0, and a Size that is absent altogether.
    const Case cases[] = {
        {"ChanceAttackType2", [](json& d) { d["Settings"]["ChanceAttackType2"] = 1.5; }},
        {"ProjectileCount", [](json& d) { d["Settings"]["ProjectileCount"] = {4, 2}; }},
        {"ProjectileChaseCount", [](json& d) { d["Settings"]["ProjectileChaseCount"] = {1}; }},
        {"Health", [](json& d) { d["Settings"]["Health"] = 0; }},
        {"Size", [](json& d) { d.erase("Size"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        json doc = ALayout();
        c.breakIt(doc);
        const std::string line = Refusal<OctoBossLayout>("Layout", doc);
        EXPECT_NE(line.find("Layout.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.key), std::string::npos) << line;
    }
}

}  // namespace
