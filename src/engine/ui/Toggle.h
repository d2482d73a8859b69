#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on/off switch: the game sets its state (settings loaded from the save) and a click flips it.
// OnValueChanged carries the new state.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    // Raises OnValueChanged only when the state changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);

protected:
    void Clicked() override { SetIsOn(!isOn, true); }

private:
    bool isOn = false;
};

}  // namespace Engine
