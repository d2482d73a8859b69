#pragma once

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine
namespace Content::Scripts::SO {
class ResourceItemSO;
}

// The cafe's fixed pieces as the layout's fixture kinds build them. Their components get their
// collaborators from the scene's container like any other scene object.
namespace Content::Scripts::Cafe::CafeFixtures {

// A counter whose stack gives its dishes to a player standing on the green mat in front of it.
Engine::GameObject* BuildDispenserCounter(Engine::World& world, const Engine::Vector3& at, float yawDegrees);
// Fills a wired counter: its stack holds `capacity` items of `kind`, `count` of them there now.
void StockCounter(Engine::GameObject& counter, int capacity, const SO::ResourceItemSO* kind, int count);
// A sink spot in front of a wash basin that destroys every item handed to it.
Engine::GameObject* BuildSinkReceiver(Engine::World& world, const Engine::Vector3& at, float yawDegrees);

}  // namespace Content::Scripts::Cafe::CafeFixtures
