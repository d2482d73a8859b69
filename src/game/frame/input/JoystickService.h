#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Joystick;
}

namespace Content::Scripts::Services {

// Wraps the on-screen stick for both scenes.
class JoystickService : public Engine::Component {
public:
    explicit JoystickService(Engine::Joystick* joystick = nullptr);

    void SetJoystick(Engine::Joystick* joystick);
    // The stick's current direction; zero without a stick.
    Engine::Vector2 Direction() const;
    // Shows or hides the stick's object (a hidden stick reads zero).
    void EnableJoystick(bool value);

private:
    Engine::Ref<Engine::Joystick> joystick;
};

}  // namespace Content::Scripts::Services
