#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace Content::Scripts::Cafe::Progress {

// The repeating cycle timer behind every timed process of the cafe (cooking, filling, serving,
// eating, opening). Once started it runs cycle after cycle until stopped or switched off.
class ProgressHandler : public Engine::Component {
public:
    Engine::Event<> OnProcessingStarted;
    Engine::Event<> OnProcessing;
    Engine::Event<float> OnProgressChanged;
    Engine::Event<> OnProcessingDone;
    Engine::Event<> OnProcessingStopped;

    void Init(float processTime);
    // Restarts the cycle from 0 (without a done event) when already running.
    void StartProgress();
    void StopProgress();

    float CurrentProgress() const { return currentProgress; }
    bool IsStarted() const { return isStarted; }
    float ProcessTime() const { return processTime; }

private:
    Engine::Routine HandleProgress();

    Engine::RoutineHandle progressRoutine;
    float processTime = 1.0f;
    float currentProgress = 0.0f;
    bool isStarted = false;
};

}  // namespace Content::Scripts::Cafe::Progress
