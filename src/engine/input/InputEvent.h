#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <cstdint>

namespace Engine {

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class GamepadButton : uint8_t {
    South, East, West, North, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
    DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

// One thing that happened on a keyboard, pointer or gamepad, in engine terms.
// Pointer positions are screen pixels with the origin at the bottom-left corner.
// Gamepad stick axes are -1..1 with +Y up (away from the player); triggers 0..1.
struct InputEvent {
    enum class Type : uint8_t {
        KeyDown, KeyUp,
        PointerDown, PointerMove, PointerUp,
        GamepadConnected, GamepadDisconnected, GamepadAxisMoved, GamepadButtonDown, GamepadButtonUp,
        // The window lost focus: every held key, button and pointer is released.
        FocusLost
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int pointerId = 0;
    Vector2 position{0.0f};
    int gamepad = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    GamepadButton button = GamepadButton::South;
    float value = 0.0f;

    static InputEvent KeyDown(KeyCode k) { InputEvent e; e.type = Type::KeyDown; e.key = k; return e; }
    static InputEvent KeyUp(KeyCode k) { InputEvent e; e.type = Type::KeyUp; e.key = k; return e; }
    static InputEvent PointerDown(int id, Vector2 p) { return Pointer(Type::PointerDown, id, p); }
    static InputEvent PointerMove(int id, Vector2 p) { return Pointer(Type::PointerMove, id, p); }
    static InputEvent PointerUp(int id, Vector2 p) { return Pointer(Type::PointerUp, id, p); }
    static InputEvent GamepadConnected(int pad) { InputEvent e; e.type = Type::GamepadConnected; e.gamepad = pad; return e; }
    static InputEvent GamepadDisconnected(int pad) { InputEvent e; e.type = Type::GamepadDisconnected; e.gamepad = pad; return e; }
    static InputEvent GamepadAxisMoved(int pad, GamepadAxis a, float v) {
        InputEvent e; e.type = Type::GamepadAxisMoved; e.gamepad = pad; e.axis = a; e.value = v; return e;
    }
    static InputEvent GamepadButtonChanged(int pad, GamepadButton b, bool down) {
        InputEvent e; e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp; e.gamepad = pad; e.button = b; return e;
    }
    static InputEvent FocusLost() { InputEvent e; e.type = Type::FocusLost; return e; }

private:
    static InputEvent Pointer(Type t, int id, Vector2 p) { InputEvent e; e.type = t; e.pointerId = id; e.position = p; return e; }
};

}  // namespace Engine
