#include "game/cafe/progress/ProgressHandler.h"

#include "engine/core/GameObject.h"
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
    // An inactive object runs no routine at all; the timer then ends at once, as when disabled.
    if (!GetGameObject().ActiveInHierarchy()) {
        isStarted = false;
        return;
    }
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
    // Summed in double so that 120 frames of 1/60 s make a full 2 s cycle, not one frame short.
    double elapsed = 0.0;
    for (;;) {
        while (elapsed >= processTime) {
            OnProcessingDone.Invoke();
            if (!IsActiveAndEnabled()) {
                isStarted = false;
                co_return;
            }
            OnProcessingStarted.Invoke();
            elapsed = 0.0;
        }
        elapsed += Engine::Time::DeltaTime();
        currentProgress = static_cast<float>(elapsed / processTime);
        OnProgressChanged.Invoke(currentProgress);
        OnProcessing.Invoke();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Content::Scripts::Cafe::Progress
