/*
 * Forwards to a stick held by reference, fetching and checking it on each call because there may
 * be none.
 */
#include "game/frame/input/JoystickService.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"

namespace Content::Scripts::Services {

JoystickService::JoystickService(Engine::Joystick* stick) : joystick(stick) {}

void JoystickService::SetJoystick(Engine::Joystick* stick) { joystick = Engine::Ref<Engine::Joystick>(stick); }

Engine::Vector2 JoystickService::Direction() const {
    const Engine::Joystick* stick = joystick.Get();
    return stick ? stick->Direction() : Engine::Vector2{0.0f};
}

void JoystickService::EnableJoystick(bool value) {
    // Without a stick the request is dropped, not remembered for one set later.
    if (Engine::Joystick* stick = joystick.Get()) stick->GetGameObject().SetActive(value);
}

}  // namespace Content::Scripts::Services
