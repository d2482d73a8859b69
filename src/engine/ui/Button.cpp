/*
 * Lets code click a button, provided it is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (IsInteractable() && IsActiveAndEnabled()) Clicked();
}

}  // namespace Engine
