/*
 * Answers timing queries from the current world's TimeState, looked up anew on each call. Without
 * a current world, reads and writes go to a static fallback, whose values are not carried into a
 * world. During a fixed step, DeltaTime and TimeSinceStart switch to the physics values.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
TimeState& State() {
    static TimeState fallback;
    World* w = World::Current();
    return w ? w->GetTime() : fallback;
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored and the old value stays.
    if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::RealTimeSinceStart() { return State().realTime; }
uint64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace Engine
