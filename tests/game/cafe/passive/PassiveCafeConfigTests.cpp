// The passive batch's tuning as shipped, and broken files refused with the file and the key named.

#include "game/cafe/passive/PassiveCafeConfig.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Content::Scripts::SO::PassiveCafeConfig;

TEST(PassiveCafeConfigTest, TheShippedTuningReads) {
    Content::Scripts::Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const PassiveCafeConfig& c = db.Load<PassiveCafeConfig>("PassiveCafeConfig");
    EXPECT_EQ(c.CookCapacity, 3);
    EXPECT_FLOAT_EQ(c.PassiveCookSpeed, 3.0f);
    EXPECT_FLOAT_EQ(c.DishPassivePriceMod, 0.5f);
    EXPECT_FLOAT_EQ(c.ReceptionPassiveMod, 0.5f);
}

TEST(PassiveCafeConfigTest, ABrokenFieldIsRefusedNamingIt) {
    // The process id in the name gives test processes running at the same time a directory each,
    // so one cannot overwrite or delete the other's file.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("passive-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "config");
    struct Case {
        const char* key;
        const char* value;  // nullptr: the key is left out
    };
    // Four ways to break a field: a negative capacity, a string where a number belongs, a scale
    // that is far too large, and a key that is absent.
    for (const Case c : {Case{"CookCapacity", "-1"}, Case{"PassiveScale", "\"fast\""}, Case{"WaiterScale", "1000"},
                         Case{"ReceptionPassiveMod", nullptr}}) {
        SCOPED_TRACE(c.key);
        std::string text = "{";
        for (const char* key : {"CookCapacity", "PassiveCookSpeed", "PassiveScale", "PassiveWaiterScale", "WaiterScale",
                                "PassiveWaiterSpeedScale", "DishPassivePriceMod", "ReceptionPassiveMod"}) {
            const bool broken = std::string(key) == c.key;
            if (broken && !c.value) continue;
            // The text starts as a single brace, so a size above 1 means an entry is already there
            // and needs a comma after it.
            if (text.size() > 1) text += ",";
            // Values go in as raw JSON, which is why the string case brings its own quotes. The
            // other keys get 2, leaving the case's key as the sole reason for a refusal.
            text += std::string("\"") + key + "\":" + (broken ? c.value : "2");
        }
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the database below reads it.
        std::ofstream(root / "config" / "PassiveCafeConfig.json") << text << "}";
        Content::Scripts::Config::AssetDatabase db(root);
        try {
            db.Load<PassiveCafeConfig>("PassiveCafeConfig");
            ADD_FAILURE() << "accepted";
        } catch (const Content::Scripts::Config::ConfigError& e) {
            const std::string line = e.what();
            EXPECT_NE(line.find("PassiveCafeConfig.json"), std::string::npos) << line;
            EXPECT_NE(line.find(c.key), std::string::npos) << line;
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace
