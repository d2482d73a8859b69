#pragma once

#include "engine/core/Math.h"

namespace Engine {

// An on-screen stick as pointer input reaches it: where its base rests and how far its handle
// goes, in screen pixels. ScriptedInput drags one by these alone, like a finger would; the stick
// itself (the UI's joystick widget) reads the pointers back from Input.
class ScreenStick {
public:
    virtual Vector2 RestPositionPixels() const = 0;
    virtual float RadiusPixels() const = 0;

protected:
    ScreenStick() = default;
    virtual ~ScreenStick() = default;
    ScreenStick(const ScreenStick&) = default;
    ScreenStick& operator=(const ScreenStick&) = default;
};

}  // namespace Engine
