#include "engine/ui/JoystickSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {

JoystickSystem::JoystickSystem(World& world) : input(world.GetSystem<Input>()), ui(world.GetSystem<UiSystem>()) {}

void JoystickSystem::BeginFrame() {
    // Index loop: a handler reacting to the stick could disable another one.
    for (size_t i = 0; i < joysticks.size(); ++i) joysticks[i]->Tick(input, ui);
}

void JoystickSystem::Register(Joystick& joystick) {
    if (std::find(joysticks.begin(), joysticks.end(), &joystick) == joysticks.end()) joysticks.push_back(&joystick);
}

void JoystickSystem::Unregister(Joystick& joystick) { std::erase(joysticks, &joystick); }

}  // namespace Engine
