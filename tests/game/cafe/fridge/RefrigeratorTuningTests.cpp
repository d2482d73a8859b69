// The refrigerator's timings come from its tuning file, named by its area in the cafe layout.

#include "../CafeTestSupport.h"

#include "game/cafe/fridge/RefrigeratorSO.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Content::Scripts::SO::RefrigeratorSO;

// The area must point at the very object loaded by name, not at an equal copy, so the tuning and
// the layout have to come from one database.
TEST(RefrigeratorTuningTest, TheShippedCafeNamesTheShippedTimings) {
    auto registries = CafeTest::CafeRegistries();
    Content::Scripts::Config::AssetDatabase db(REEF_SOURCE_ASSETS, &registries);
    const RefrigeratorSO& tuning = db.Load<RefrigeratorSO>("Refrigerator");
    EXPECT_FLOAT_EQ(tuning.receivingDelay, 0.5f);
    EXPECT_EQ(tuning.capacity, 250);
    EXPECT_FLOAT_EQ(tuning.outDelayBetweenItems, 0.15f);
    const Content::Scripts::Cafe::CafeLayout layout = Content::Scripts::Cafe::CafeLayout::Load(db);
    int fridges = 0;
    for (const auto& area : layout.Areas) {
        if (area.Kind != "Refrigerator") continue;
        ++fridges;
        EXPECT_EQ(area.RefrigeratorTuning.asset, &tuning);
    }
    // Guards the loop above, which would pass without checking anything if the layout had no
    // refrigerator.
    EXPECT_EQ(fridges, 1);
}

// Takes the shipped file, spoils one value per case and expects the load to fail with an error
// that names both the file and the key.
TEST(RefrigeratorTuningTest, ATimingOutOfItsRangeIsRefusedNamingIt) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("fridge-tuning-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "config");
    const std::string shipped = [] {
        std::ifstream in(std::filesystem::path(REEF_SOURCE_ASSETS) / "config" / "Refrigerator.json");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    struct Case {
        const char* key;
        const char* from;
        const char* to;
    };
    for (const Case c : {Case{"receivingDelay", "\"receivingDelay\": 0.5", "\"receivingDelay\": 0"},
                         Case{"capacity", "\"capacity\": 250", "\"capacity\": -3"},
                         Case{"itemsCount", "\"itemsCount\": 5", "\"itemsCount\": 5.5"},
                         Case{"hapticDelay", "\"hapticDelay\": 0.15", "\"hapticDelay\": -1"}}) {
        SCOPED_TRACE(c.key);
        // Starts again from the shipped text, so one value is wrong at a time.
        std::string text = shipped;
        const size_t at = text.find(c.from);
        // If a shipped value changes, its text is not found and the test stops here; the table
        // above must then be updated.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(root / "config" / "Refrigerator.json") << text;
        // A new database per case reads the file again instead of reusing an earlier load.
        Content::Scripts::Config::AssetDatabase db(root);
        try {
            db.Load<RefrigeratorSO>("Refrigerator");
            ADD_FAILURE() << "accepted";
        } catch (const Content::Scripts::Config::ConfigError& e) {
            const std::string line = e.what();
            EXPECT_NE(line.find("Refrigerator.json"), std::string::npos) << line;
            EXPECT_NE(line.find(c.key), std::string::npos) << line;
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace
