#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

#include <memory>
#include <vector>

namespace Engine {

// Runs the routines of one world. Routines resume after Update (frame waits) or after each
// physics step (WaitForFixedUpdate). A routine with an owner ends when the owner no longer keeps
// routines (a component whose object was deactivated) or is destroyed; disabling a component
// alone does not end its routines.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. `owner` may be null for world routines.
    RoutineHandle Start(Routine routine, RoutineOwner* owner);
    void Stop(RoutineHandle& handle);
    void StopAll(const RoutineOwner* owner);
    // Ends every routine whose owner no longer keeps routines or is gone.
    void StopInactive();
    void StopAllOwned();
    void StopEverything();

    // Calls `action` after `seconds` of scaled (or real) time; bound to `owner` when given.
    RoutineHandle DelayedCall(float seconds, std::function<void()> action, bool realTime = false,
                              RoutineOwner* owner = nullptr);

    // Called by the world's frame.
    void ResumeFrame(double time, double realTime, uint64_t frame);
    void ResumeFixed();

    size_t RunningCount() const;
    // Clock the running routine sees when it starts a wait.
    void SetClock(double time, double realTime, uint64_t frame) {
        clockTime = time;
        clockRealTime = realTime;
        clockFrame = frame;
    }
    double ClockTime() const { return clockTime; }
    double ClockRealTime() const { return clockRealTime; }
    uint64_t ClockFrame() const { return clockFrame; }

private:
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();
    void MaybeCompact();

    std::vector<std::shared_ptr<RoutineEntry>> entries;
    uint64_t lastId = 0;
    double clockTime = 0.0;
    double clockRealTime = 0.0;
    uint64_t clockFrame = 0;
    int resumeDepth = 0;
    bool needsCompact = false;
};

}  // namespace Engine
