#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Services {

// The player's steering: the joystick deflection (x right, y up on the screen, length 0..1).
class IInputService {
public:
    virtual ~IInputService() = default;
    virtual Engine::Vector2 Axis() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
};

}  // namespace Content::Scripts::Services
