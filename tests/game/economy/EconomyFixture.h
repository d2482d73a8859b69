/*
 * Builds the scene that economy tests share: storage backed by a fresh save, an analytics manager,
 * and a log capture.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/audio/AnalyticsManager.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

// A world with the application's storage holding an in-memory save, and a scene analytics manager.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        save = std::make_shared<Content::Scripts::Save::InitialSaveData>();
        storage = world.Create("App")->AddComponent<Content::Scripts::Storage::StorageService>();
        storage->SetData(nullptr, save);
        world.Create("Analytics")->AddComponent<Content::Scripts::Analytics::AnalyticsManager>();
        // Drops whatever was logged while the scene was built, so that tests count only lines they
        // cause themselves.
        log.Clear();
    }

    TestSupport::TestWorld world;
    Engine::LogCapture log;
    std::shared_ptr<Content::Scripts::Save::InitialSaveData> save;
    Content::Scripts::Storage::StorageService* storage = nullptr;
};
