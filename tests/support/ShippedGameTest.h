#pragma once

// A test that plays the shipped game in the test's own world: the game's assets, the cafe and the
// sea registered as the app registers them, and a fresh data folder (so a fresh save) per test.

#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/sea/SeaScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace TestSupport {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        data = std::filesystem::temp_directory_path() / ("reef-shipped-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(data);
        Engine::Platform::Paths::SetDataFolderOverride(data);
        setup = std::make_unique<Content::Scripts::GameSetup>(tw.World(), REEF_SOURCE_ASSETS);
        Content::Scripts::Cafe::Scene::AddCafeScene(*setup);
        Content::Scripts::Sea::Scene::AddSeaScene(*setup);
        Content::Scripts::GameSetup::Result started = setup->Start();
        ASSERT_TRUE(started.Ok()) << started.Error();
    }
    void TearDown() override {
        setup.reset();
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // Into sea level `index` (0 the first) as from a pier; the level stands two frames later.
    bool StartDive(int index) {
        const bool started = Content::Scripts::Sea::Scene::SeaScene::StartDive(tw.World(), index);
        tw.Step(2);
        return started;
    }

    TestWorld tw;
    std::filesystem::path data;
    std::unique_ptr<Content::Scripts::GameSetup> setup;
};

}  // namespace TestSupport
