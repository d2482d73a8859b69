/*
 * Finds the FishPrey touched by a small sphere around the fish's root, searching only the layers
 * in the player mask. Until Init supplies the transform, the check reports no contact.
 */
#include "game/sea/fish/FishAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/sea/fish/FishPrey.h"

namespace Content::Scripts::Sea::Fish {

namespace {
constexpr float ContactRadius = 0.25f;  // world units around the fish's root
}

FishPrey* FishAttack::CheckPlayerAttack() {
    if (!transform) return nullptr;
    auto& physics = transform->GetGameObject().GetWorld().GetSystem<Engine::PhysicsSystem>();
    physics.OverlapSphere(transform->Position(), ContactRadius, hits, playerMask);
    FishPrey* result = nullptr;
    for (Engine::Collider* collider : hits) {
        result = nullptr;
        // FishPrey is an interface outside the Component hierarchy, so a cast on each component
        // finds it whichever one implements it.
        for (auto& component : collider->GetGameObject().Components())
            if (auto* prey = dynamic_cast<FishPrey*>(component.get())) {
                result = prey;
                break;
            }
    }
    return result;
}

}  // namespace Content::Scripts::Sea::Fish
