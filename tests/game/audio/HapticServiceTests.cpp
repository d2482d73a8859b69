/*
 * Checks when the haptic service lets a pulse through, with the platform call replaced by a
 * counter. The world's game time is stepped by hand, so the distance between two requests is
 * exact. Each request passes the setting in the save and then the pacing against the last accepted
 * pulse.
 */
#include "game/audio/HapticService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Content::Scripts::Services::HapticService;

namespace {

class HapticServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        save = std::make_shared<Content::Scripts::Save::InitialSaveData>();
        save->GameSettings().SetHapticEnabled(true);
        auto* app = world.Create("App");
        auto* storage = app->AddComponent<Content::Scripts::Storage::StorageService>();
        storage->SetData(nullptr, save);
        haptics = app->AddComponent<HapticService>();
        haptics->Construct(*storage);
        haptics->SetPulse([this] { ++pulses; });
        world.StepSeconds(1.0);  // well past the first pacing window
    }

    TestSupport::TestWorld world;
    std::shared_ptr<Content::Scripts::Save::InitialSaveData> save;
    HapticService* haptics = nullptr;
    int pulses = 0;
};

}  // namespace

TEST_F(HapticServiceTest, PulsesArePacedByGameTime) {
    struct Case {
        float gap;
        int pulses;
    };
    // The window lies between the tried gaps: 0.03 s is too soon and 0.06 s is enough.
    for (const Case& c : {Case{0.03f, 1}, Case{0.06f, 2}, Case{0.0f, 1}}) {
        pulses = 0;
        // Half a second lets the window opened by the row before run out, so each row's first
        // request is accepted.
        world.StepSeconds(0.5);
        haptics->PlayHaptic();
        world.Step(1, c.gap);
        haptics->PlayHaptic();
        EXPECT_EQ(pulses, c.pulses) << c.gap << " s apart";
    }
}

TEST_F(HapticServiceTest, RefusedPulsesDoNotMoveThePacing) {
    haptics->PlayHaptic();
    world.Step(1, 0.03f);
    haptics->PlayHaptic();  // too soon: must not restart the window
    world.Step(1, 0.03f);
    haptics->PlayHaptic();  // 0.06 s after the first pulse
    // Had the refused request restarted the window, the third would come only 0.03 s after it and
    // the count would stay at 1.
    EXPECT_EQ(pulses, 2);
}

TEST_F(HapticServiceTest, VibrationOffNeverPulsesNorTouchesTheClock) {
    save->GameSettings().SetHapticEnabled(false);
    // A marker value: reading back exactly 0.25 shows that the time was never written.
    haptics->SetLastTimeHaptic(0.25f);
    for (int i = 0; i < 5; ++i) {
        haptics->PlayHaptic();
        world.Step(1, 0.1f);
    }
    EXPECT_EQ(pulses, 0);
    EXPECT_EQ(haptics->LastTimeHaptic(), 0.25f);
}

TEST_F(HapticServiceTest, AFailingPlatformCallIsSwallowedAndStillPaces) {
    haptics->SetPulse([this] {
        ++pulses;
        throw std::runtime_error("no vibrator");
    });
    EXPECT_NO_THROW(haptics->PlayHaptic());
    const float first = haptics->LastTimeHaptic();
    // Setup ran the clock for 1 s, so a value above 0.9 means the time was stored although the
    // pulse threw. That stored time then refuses the request 0.02 s later.
    EXPECT_GT(first, 0.9f);
    world.Step(1, 0.02f);
    EXPECT_NO_THROW(haptics->PlayHaptic());
    EXPECT_EQ(pulses, 1);
}

// SetPulse is not called here, so the service's own default pulse runs.
TEST_F(HapticServiceTest, WithoutADeviceThePlatformPulseIsHarmless) {
    auto* storage = world.World().FindObjectOfType<Content::Scripts::Storage::StorageService>();
    auto* platformOnly = world.Create("Device")->AddComponent<HapticService>();
    platformOnly->Construct(*storage);
    EXPECT_NO_THROW(platformOnly->PlayHaptic());
    EXPECT_GT(platformOnly->LastTimeHaptic(), 0.9f);
}
