#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine {

class Input;
class Joystick;
class UiSystem;

// Steps the enabled joysticks at the start of each frame, after Input and the UI, so that
// components read this frame's direction in their Update.
class JoystickSystem : public WorldSystem {
public:
    explicit JoystickSystem(World& world);
    int Order() const override { return -800; }
    void BeginFrame() override;

    void Register(Joystick& joystick);
    void Unregister(Joystick& joystick);

private:
    Input& input;
    UiSystem& ui;
    std::vector<Joystick*> joysticks;
};

}  // namespace Engine
