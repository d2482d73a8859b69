#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <memory>

namespace Engine {
class AnimatorController;
}
namespace Content::Scripts::SO {
class ResourceItemSO;
}

namespace Content::Scripts::Cafe {

struct CafeContext;

// Tuning of the cafe player template.
struct CafePlayerTuning {
    float speed = 4.5f;          // units per second at full deflection
    float rotationSpeed = 12.0f; // turning factor per second
    int capacity = 5;
};

namespace CafePrefabs {

// The player's animator: the six parameters, walking and cooking states, the dive and the skin
// change (whose clip sends "SwitchSkin" half-way).
std::shared_ptr<const Engine::AnimatorController> PlayerAnimatorController();

// The cafe player template: character controller, carried stack on the arms, both outfits, the
// guide arrow, the trail and the hand-over inventory. Collaborators come through the context's injector.
Engine::Prefab PlayerPrefab(const CafePlayerTuning& tuning, const SO::ResourceItemSO* carriedKind);

// A low-poly item template (a fish on a small plate).
Engine::Prefab FishItemPrefab(const Engine::Color& color);

// A counter whose stack gives `count` items of `kind` to a player standing in front of it.
Engine::GameObject* BuildDispenserCounter(Engine::World& world, const CafeContext& context, const Engine::Vector3& at,
                                          float yawDegrees, const SO::ResourceItemSO* kind, int capacity, int count);
// A sink spot in front of a wash basin that destroys every item handed to it.
Engine::GameObject* BuildSinkReceiver(Engine::World& world, const CafeContext& context, const Engine::Vector3& at,
                                      float yawDegrees);

}  // namespace CafePrefabs
}  // namespace Content::Scripts::Cafe
