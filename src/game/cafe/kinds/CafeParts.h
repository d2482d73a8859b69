#pragma once

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Transform;
class World;
}  // namespace Engine
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
class StorageCurrencyInput;
}  // namespace Content::Scripts::Cafe::Storage

// Small pieces the cafe's builders put together. Every component made here receives its
// collaborators from the scene's container like any other.
namespace Content::Scripts::Cafe::CafeParts {

// A child object at a local position.
Engine::GameObject* Child(Engine::Transform& parent, const char* name, const Engine::Vector3& localPosition);
// A square floor zone the player's character sets off: `size` wide, 2 high, standing on `localAt`.
Items::InputTrigger* Zone(Engine::Transform& parent, const char* name, const Engine::Vector3& localAt, float size);
// An empty item stack at a local position.
Storage::FoodStackStorage* Stack(Engine::Transform& parent, const char* name, const Engine::Vector3& localAt);
// Turns the wallet's raw fish into items on `stack` while the player stands in `zone`.
Storage::StorageCurrencyInput* Converter(Engine::Transform& parent, const char* name, Storage::FoodStackStorage* stack,
                                         Items::InputTrigger* zone);
// A wall piece the character bumps into and the walkers path around.
void Solid(Engine::GameObject& go, const Engine::Vector3& size, const Engine::Vector3& center);

}  // namespace Content::Scripts::Cafe::CafeParts
