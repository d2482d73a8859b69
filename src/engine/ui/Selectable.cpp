/*
 * Turns routed pointer events into clicks and keeps the target graphic's tint in step.
 * PointerPressed starts a press, PointerHover follows it and PointerReleased ends it. Each change
 * of state ends in RefreshTint, which derives the tint from the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Selectable::Awake() {
    UiSystem::NoteComponentsChanged();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!interactable) pressed = false;
    RefreshTint();
}

void Selectable::OnDestroy() { UiSystem::NoteComponentsChanged(); }

void Selectable::OnDisable() {
    pressed = false;
    hovered = false;
    RefreshTint();
}

void Selectable::PointerPressed() {
    if (!interactable || !IsActiveAndEnabled()) return;
    pressed = true;
    hovered = true;
    RefreshTint();
}

void Selectable::PointerHover(bool over) {
    if (!pressed) return;
    hovered = over;
    RefreshTint();
}

void Selectable::PointerReleased(bool over) {
    // Kept aside because the state is cleared before Clicked runs, so a handler sees the control
    // as released.
    bool wasPressed = pressed;
    pressed = false;
    hovered = false;
    RefreshTint();
    if (wasPressed && over && interactable && IsActiveAndEnabled()) Clicked();
}

void Selectable::RefreshTint() {
    if (Graphic* g = targetGraphic.Get())
        g->SetTint(pressed && hovered && usePressedTint ? pressedTint : Color{1.0f});
}

}  // namespace Engine
