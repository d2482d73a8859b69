/*
 * Turns one finger's drag, plus keyboard and gamepad if allowed, into a direction of length 1 at
 * most. Tick replays the frame's pointer events to move the base and handle in screen pixels, then
 * derives the direction from the handle. Hiding or disabling the stick drops the drag and zeroes
 * the direction.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/JoystickSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace Engine {

float Joystick::RadiusPixels() const {
    // Tick divides by the radius, so an invalid one becomes 1.
    float r = std::isfinite(radius) && radius > 0.0f ? radius : 1.0f;
    auto* ui = GetWorld().FindSystem<UiSystem>();
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (ui && canvas && !canvas->IsWorldSpace()) r *= canvas->ScaleFactor(ui->ScreenSize());
    return r;
}

Vector2 Joystick::RestPositionPixels() const {
    auto* ui = GetWorld().FindSystem<UiSystem>();
    Vector2 screen = ui ? ui->ScreenSize() : Vector2{720.0f, 1280.0f};
    return restPosition * screen;
}

void Joystick::OnEnable() {
    base = RestPositionPixels();
    GetWorld().GetSystem<JoystickSystem>().Register(*this);
}

void Joystick::OnDisable() {
    Release();
    direction = {0.0f, 0.0f};
    if (auto* s = GetWorld().FindSystem<JoystickSystem>()) s->Unregister(*this);
}

void Joystick::SetShown(bool value) {
    if (shown == value) return;
    shown = value;
    if (!shown) {
        Release();
        direction = {0.0f, 0.0f};
    }
}

// Leaves `direction` alone: Tick recomputes it, and callers that stop the stick zero it
// themselves.
void Joystick::Release() {
    dragPointer = -1;
    handleOffset = {0.0f, 0.0f};
    base = RestPositionPixels();
}

void Joystick::Tick(const Input& input, const UiSystem& ui) {
    if (!shown) {
        direction = {0.0f, 0.0f};
        return;
    }
    const float r = RadiusPixels();
    for (const PointerEvent& e : input.PointerEvents()) {
        switch (e.type) {
            case PointerEvent::Type::Down:
                // The first finger that goes down off the UI owns the stick until it lifts; others
                // are ignored.
                if (dragPointer < 0 && !ui.PressStartedOnUi(e.pointerId)) {
                    dragPointer = e.pointerId;
                    base = e.position;
                    handleOffset = {0.0f, 0.0f};
                }
                break;
            case PointerEvent::Type::Move:
                if (e.pointerId == dragPointer) {
                    Vector2 offset = e.position - base;
                    float m = Math::Magnitude(offset);
                    // Keeps the handle on the rim: radius 100 and offset (300, 0) give (100, 0).
                    handleOffset = m > r ? offset * (r / m) : offset;
                }
                break;
            case PointerEvent::Type::Up:
                if (e.pointerId == dragPointer) Release();
                break;
        }
    }

    Vector2 d = handleOffset / r;
    // The dead zone applies to the drag alone, before the other inputs are added.
    if (Math::Magnitude(d) < deadZone) d = {0.0f, 0.0f};
    if (useKeyboard) d += input.KeyboardDirection();
    if (useGamepad) d += input.GamepadStick();
    float m = Math::Magnitude(d);
    // Drag (1, 0) plus key (0, 1) has length 1.41 and becomes about (0.71, 0.71); shorter sums
    // keep their length.
    direction = m > 1.0f ? d / m : d;
}

}  // namespace Engine
