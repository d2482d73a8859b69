/*
 * Counts seconds down to zero, where it latches as finished; additions lift what is left and, if
 * need be, the full mark.
 */
#include "game/sea/oxygen/OxygenTimer.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Content::Scripts::Sea::Oxygen {

void OxygenTimer::UpdateTimer(float deltaTime) {
    if (!isTimer || finished) return;
    elapsedTime -= deltaTime;
    if (elapsedTime <= 0.0f) {
        elapsedTime = 0.0f;
        // Both flags are set before the event, so a handler that calls EnableTimer(true) can't
        // restart the count.
        isTimer = false;
        finished = true;
        OnTimerFinish.Invoke();
    }
}

void OxygenTimer::AddTime(float value) {
    // NaN fails the >= and so is refused; infinity passes it and is caught by isfinite.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Engine::Log::Error("OxygenTimer.AddTime: {} s is no oxygen; ignored", value);
        return;
    }
    elapsedTime += value;
    // The gauge grows with what it holds, so it stays full rather than overflowing.
    if (elapsedTime > maxTime) maxTime = elapsedTime;
}

std::string OxygenTimer::GetElapsedTimeString() const {
    // Rounds down: 0.9 s left already reads "0".
    return std::to_string(static_cast<long long>(std::floor(elapsedTime > 0.0f ? elapsedTime : 0.0f)));
}

}  // namespace Content::Scripts::Sea::Oxygen
