#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/ScreenStick.h"

namespace Engine {

class Input;
class UiSystem;

// The on-screen stick. Floating: its base appears where a press starts (a press that lands on UI
// does not start it), the handle follows the pointer up to `radius`, and the direction is the
// handle offset over the radius, length 0..1, with offsets inside the dead zone reading 0.
// Arrow keys (and W/A/S/D while debug keys are off) and a gamepad's left stick steer it too;
// the sum is kept at length 1 at most, so a diagonal key press is normalised.
// Hidden, disabled or inactive, it lets go of its drag and reads zero.
class Joystick : public Component, public ScreenStick {
public:
    // In canvas units when under a screen-space canvas (scaled with it), else in pixels.
    float radius = 110.0f;
    // Fraction of the radius.
    float deadZone = 0.1f;
    // Where the base rests when idle, as a fraction of the screen.
    Vector2 restPosition{0.5f, 0.22f};
    bool useKeyboard = true;
    bool useGamepad = true;

    Vector2 Direction() const { return direction; }
    bool IsDragging() const { return dragPointer >= 0; }
    int DragPointer() const { return dragPointer; }
    // Screen pixels, for drawing: the base and the handle (at the base when idle).
    Vector2 BasePosition() const { return base; }
    Vector2 HandlePosition() const { return base + handleOffset; }
    float RadiusPixels() const override;
    Vector2 RestPositionPixels() const override;

    // The cafe's show/hide of the stick.
    void SetShown(bool value);
    bool IsShown() const { return shown; }

    void OnEnable() override;
    void OnDisable() override;

    // Once per frame by JoystickSystem, after the UI routed the frame's presses.
    void Tick(const Input& input, const UiSystem& ui);

private:
    void Release();

    Vector2 direction{0.0f};
    Vector2 base{0.0f};
    Vector2 handleOffset{0.0f};
    int dragPointer = -1;
    bool shown = true;
};

}  // namespace Engine
