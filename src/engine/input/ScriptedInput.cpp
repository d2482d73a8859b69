/*
 * Turns scripted actions into input events: what happens at once goes into Input's queue through
 * Now, and the rest waits in the scheduled list until BeginFrame has counted it down.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/input/ScreenStick.h"

#include <algorithm>

namespace Engine {

ScriptedInput::ScriptedInput(World& world) : input(world.GetSystem<Input>()) {}

void ScriptedInput::Now(const InputEvent& e) { input.Push(e); }

// After Later(1, ...), the first BeginFrame takes framesLeft from 1 to 0; the second pushes the
// event and leaves -1, which marks it for erasing.
void ScriptedInput::BeginFrame() {
    // Due events keep the order they were scheduled in.
    for (auto& s : scheduled)
        if (s.framesLeft-- <= 0) input.Push(s.event);
    std::erase_if(scheduled, [](const Scheduled& s) { return s.framesLeft < 0; });
}

void ScriptedInput::PressKey(KeyCode key) {
    Now(InputEvent::KeyDown(key));
    Later(1, InputEvent::KeyUp(key));
}

void ScriptedInput::HoldKey(KeyCode key) { Now(InputEvent::KeyDown(key)); }
void ScriptedInput::ReleaseKey(KeyCode key) { Now(InputEvent::KeyUp(key)); }

void ScriptedInput::Tap(Vector2 p, int pointerId) {
    Now(InputEvent::PointerDown(pointerId, p));
    Later(1, InputEvent::PointerUp(pointerId, p));
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    // Also keeps the division below from dividing by zero. With 4 frames, x from 0 to 100 moves to
    // 25, 50, 75 and 100.
    frames = std::max(frames, 1);
    Now(InputEvent::PointerDown(pointerId, from));
    for (int k = 1; k <= frames; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(frames);
        Later(k, InputEvent::PointerMove(pointerId, from + (to - from) * t));
    }
    Later(frames + 1, InputEvent::PointerUp(pointerId, to));
}

void ScriptedInput::SetJoystickDirection(const ScreenStick& joystick, Vector2 direction) {
    // Differs from the default id, so a Tap can happen while the stick is held.
    const int id = ScriptPointer + 1;
    if (Math::Magnitude(direction) < 1e-6f) {
        if (joystickHeld) Now(InputEvent::PointerUp(id, joystickOrigin));
        joystickHeld = false;
        return;
    }
    float m = Math::Magnitude(direction);
    if (m > 1.0f) direction /= m;
    // Only the first call presses; later ones move from the origin remembered here.
    if (!joystickHeld) {
        joystickOrigin = joystick.RestPositionPixels();
        Now(InputEvent::PointerDown(id, joystickOrigin));
        joystickHeld = true;
    }
    Now(InputEvent::PointerMove(id, joystickOrigin + direction * joystick.RadiusPixels()));
}

void ScriptedInput::SetGamepadStick(Vector2 stick) {
    Now(InputEvent::GamepadAxisMoved(0, GamepadAxis::LeftX, stick.x));
    Now(InputEvent::GamepadAxisMoved(0, GamepadAxis::LeftY, stick.y));
}

}  // namespace Engine
