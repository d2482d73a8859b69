/*
 * Puts the on-screen stick behind the enabled switch, so a disabled service reads as no steering.
 */
#include "game/cafe/input/MobileInputService.h"

#include "game/frame/input/JoystickService.h"

namespace Content::Scripts::Services {

Engine::Vector2 MobileInputService::Axis() const {
    return IsEnabled() ? joystickService.Direction() : Engine::Vector2{0.0f};
}

}  // namespace Content::Scripts::Services
