/*
 * Stores the new state before raising the event, so handlers read it through IsOn().
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    if (notify) OnValueChanged.Invoke(isOn);
}

}  // namespace Engine
