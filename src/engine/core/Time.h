#pragma once

#include <cstdint>

namespace Engine {

// Frame timing of the current world. Static accessors read the world that is running.
class Time {
public:
    // Scaled frame delta (the physics step while inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the world started (the physics clock while inside FixedUpdate).
    static double TimeSinceStart();
    // Unscaled seconds since the world started.
    static double RealTimeSinceStart();
    static uint64_t FrameCount();
    // Frames per second the driver aims for; 0 or less means as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();
};

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // A frame never advances game time by more than this (a long stall does not fast-forward the game).
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace Engine
