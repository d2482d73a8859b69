#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A UI control that takes presses: a press and a release on the same control is a click (touch
// style; sliding off before releasing cancels it). Presses on its child graphics (an icon, a
// caption) count as presses on it. While pressed and under the pointer, its target graphic
// (the Graphic on the same object unless set) is tinted.
class Selectable : public Component {
public:
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    bool usePressedTint = true;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Pointer routing (UiSystem).
    void PointerPressed();
    // `over`: the pointer is over this control right now.
    void PointerHover(bool over);
    void PointerReleased(bool over);

protected:
    virtual void Clicked() = 0;

private:
    void RefreshTint();

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace Engine
