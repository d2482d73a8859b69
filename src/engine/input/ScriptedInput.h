#pragma once

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine {

class Input;
class ScreenStick;

// Drives the game from tests through the same events a window would send, so the code under
// test cannot tell a script from a player. Calls made between frames take effect in the next
// frame; follow-up events (a tap's release) arrive in the frames after.
class ScriptedInput : public WorldSystem {
public:
    // A pointer id no window adapter uses.
    static constexpr int ScriptPointer = 900;

    explicit ScriptedInput(World& world);
    // Before Input, so scheduled events are applied in the frame they are due.
    int Order() const override { return -1100; }
    void BeginFrame() override;

    // Pressed in the next frame, released in the one after.
    void PressKey(KeyCode key);
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    // Press in the next frame, release in the one after, at the same point (screen pixels).
    void Tap(Vector2 screenPoint, int pointerId = ScriptPointer);
    // Press at `from` in the next frame, move in `frames` equal steps to `to`, release one frame later.
    void Drag(Vector2 from, Vector2 to, int frames, int pointerId = ScriptPointer);
    void PointerDown(Vector2 p, int pointerId = ScriptPointer) { Now(InputEvent::PointerDown(pointerId, p)); }
    void PointerMove(Vector2 p, int pointerId = ScriptPointer) { Now(InputEvent::PointerMove(pointerId, p)); }
    void PointerUp(Vector2 p, int pointerId = ScriptPointer) { Now(InputEvent::PointerUp(pointerId, p)); }

    // Holds the joystick at a direction (length up to 1) by dragging from its rest position;
    // zero lets go. The rest position must not be covered by UI.
    void SetJoystickDirection(const ScreenStick& joystick, Vector2 direction);
    // The first gamepad's left stick (+Y up).
    void SetGamepadStick(Vector2 stick);

    // Nothing scheduled for later frames.
    bool Idle() const { return scheduled.empty(); }

private:
    struct Scheduled {
        int framesLeft;
        InputEvent event;
    };
    void Now(const InputEvent& e);
    void Later(int frames, const InputEvent& e) { scheduled.push_back({frames, e}); }

    Input& input;
    std::vector<Scheduled> scheduled;
    bool joystickHeld = false;
    Vector2 joystickOrigin{0.0f};
};

}  // namespace Engine
