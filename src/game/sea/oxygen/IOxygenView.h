#pragma once

#include <string>

namespace Content::Scripts::Sea::Oxygen {

// Where the dive's oxygen is shown: the sea HUD's gauge implements this.
class IOxygenView {
public:
    virtual ~IOxygenView() = default;
    // `text` is the whole seconds left; `value` of `max` fills the gauge.
    virtual void UpdateOxygen(const std::string& text, float value, float max) = 0;
    // Shown running (true) or paused (false).
    virtual void EnableOxygenTimer(bool value) = 0;
    // A short pulse when oxygen arrives.
    virtual void AnimOxygenScale() = 0;
};

}  // namespace Content::Scripts::Sea::Oxygen
