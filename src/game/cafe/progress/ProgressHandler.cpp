#include "game/cafe/progress/ProgressHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Content::Scripts::Cafe::Progress {

void ProgressHandler::Init(float time) {
    // A cycle of zero length would finish every frame for ever; keep the last good length.
    if (!(time > 0.0f) || !std::isfinite(time)) {
        Engine::Log::Error("ProgressHandler: cycle length must be above 0, got {}; keeping {}", time, processTime);
        return;
    }
    processTime = time;
}

void ProgressHandler::StartProgress() {
    isStarted = true;
    if (progressRoutine.IsRunning()) StopRoutine(progressRoutine);
    progressRoutine = StartRoutine(HandleProgress());
}

void ProgressHandler::StopProgress() {
    StopAllRoutines();
    progressRoutine.Reset();
    currentProgress = 0.0f;
    isStarted = false;
    OnProgressChanged.Invoke(0.0f);
    OnProcessingStopped.Invoke();
}

Engine::Routine ProgressHandler::HandleProgress() {
    if (!IsActiveAndEnabled()) {
        isStarted = false;
        co_return;
    }
    OnProcessingStarted.Invoke();
    float elapsed = 0.0f;
    for (;;) {
        while (elapsed >= processTime) {
            OnProcessingDone.Invoke();
            if (!IsActiveAndEnabled()) {
                isStarted = false;
                co_return;
            }
            OnProcessingStarted.Invoke();
            elapsed = 0.0f;
        }
        elapsed += Engine::Time::DeltaTime();
        currentProgress = elapsed / processTime;
        OnProgressChanged.Invoke(currentProgress);
        OnProcessing.Invoke();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Content::Scripts::Cafe::Progress
