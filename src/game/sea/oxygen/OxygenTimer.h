#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Content::Scripts::Sea::Oxygen {

// The dive's oxygen as a countdown in seconds. ElapsedTime is what is left; MaxTime is the gauge's
// full mark, raised when more is added than it holds. Reaching zero stops the count for good and
// raises OnTimerFinish once; time added afterwards does not start it again.
//
//     OxygenTimer timer(60.0f);   // a minute of air
//     timer.UpdateTimer(dt);      // every frame while the supply runs down
class OxygenTimer {
public:
    explicit OxygenTimer(float time = 0.0f) : maxTime(time), elapsedTime(time) {}

    void UpdateTimer(float deltaTime);
    // A negative or non-finite value is refused with an error line.
    void AddTime(float value);
    // Counting or not; once the supply has run out it stays stopped.
    void EnableTimer(bool value) { isTimer = value && !finished; }

    float GetElapsedTime() const { return elapsedTime; }
    // The whole seconds left, in plain decimal digits.
    std::string GetElapsedTimeString() const;
    float MaxTime() const { return maxTime; }
    float ElapsedTime() const { return elapsedTime; }
    bool IsTimer() const { return isTimer; }
    bool IsFinished() const { return finished; }

    Engine::Event<> OnTimerFinish;

private:
    float maxTime = 0.0f;
    float elapsedTime = 0.0f;
    bool isTimer = true;
    bool finished = false;
};

}  // namespace Content::Scripts::Sea::Oxygen
