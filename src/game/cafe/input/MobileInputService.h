#pragma once

#include "game/cafe/input/InputService.h"

namespace Content::Scripts::Services {

class JoystickService;

// The cafe's input: the on-screen stick while enabled, zero otherwise.
class MobileInputService final : public InputService {
public:
    explicit MobileInputService(JoystickService& joystickService) : joystickService(joystickService) {}
    Engine::Vector2 Axis() const override;

private:
    JoystickService& joystickService;
};

}  // namespace Content::Scripts::Services
