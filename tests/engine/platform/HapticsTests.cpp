/*
 * Checks that a haptic pulse returns false, with no warning or error logged, when there is no
 * controller to play it.
 */
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

int LoudLines(const LogCapture& log) { return log.CountAtLevel(LogLevel::Warning) + log.CountAtLevel(LogLevel::Error); }

TEST(HapticsTest, PulseWithoutControllerSubsystemDoesNothingQuietly) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    LogCapture log;
    EXPECT_FALSE(Platform::Haptics::LightPulse());
    EXPECT_EQ(LoudLines(log), 0);
}

TEST(HapticsTest, PulseWithNoOpenControllerDoesNothingQuietly) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no controller subsystem: " << SDL_GetError();
    LogCapture log;
    EXPECT_FALSE(Platform::Haptics::LightPulse()) << "nothing was opened, so nothing may buzz";
    EXPECT_EQ(LoudLines(log), 0);
    // SDL counts subsystem starts, so this balances the one above and lets the first test's
    // precondition hold if the tests run again in this process.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
