/*
 * Hands the screen size in pixels to the world's UiSystem and reads it back, keeping no copy
 * itself.
 */
#include "app/UiScreen.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace App {

void UiScreen::Set(Engine::World& world, Engine::Vector2 pixels) { world.GetSystem<Engine::UiSystem>().SetScreenSize(pixels); }

Engine::Vector2 UiScreen::Get(Engine::World& world) { return world.GetSystem<Engine::UiSystem>().ScreenSize(); }

}  // namespace App
