/*
 * Drives the ram from its start to its arrival. StartState derives a time limit from the distance
 * to the target, ProcessState tests for a hit and then for the end of the dash, and Arrive closes
 * it the same way for each cause.
 */
#include "game/sea/fish/states/FishActionMoveAttack.h"

#include "engine/core/Time.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/FishPrey.h"

#include <algorithm>

namespace Content::Scripts::Sea::Fish {

void FishActionMoveAttack::StartState() {
    FishActionBase::StartState();
    isAttack = false;
    Fish& fish = *Machine();
    fish.GetFishAnimator().PlaySwimAttack();
    // The swim settles near a third of its strength: twice the distance over that speed.
    const FishMovement& movement = fish.GetFishMovement();
    const float distance = Engine::Math::Distance(fish.GetTransform().Position(), movement.Target());
    const float speed = fish.GetFishSettings().AttackSwimSpeed() / 3.0f;
    dashTime = 0.0f;
    // At a distance of 6 and an attack speed of 9, speed is 3 and the limit 4 s; a distance of 0.3
    // gives 0.2 s, raised to 0.5.
    dashTimeLimit = speed > 0.0f ? std::max(MinDashTime, 2.0f * distance / speed) : MinDashTime;
}

// Clears the found mark so that the alert wandering that follows does not inherit it.
void FishActionMoveAttack::Arrive() {
    Fish& fish = *Machine();
    fish.GetFishFind().ResetPlayerFind();
    fish.GetFishMovement().ResetVelocity();
    EndState();
}

void FishActionMoveAttack::ProcessState() {
    Fish& fish = *Machine();
    // Tested before arrival, so contact on the last frame still hurts; after one hit the test is
    // skipped.
    if (!isAttack)
        if (FishPrey* diver = fish.GetFishAttack().CheckPlayerAttack()) {
            diver->TakeRamDamage(fish.GetFishSettings().Damage());
            isAttack = true;
        }
    FishMovement& movement = fish.GetFishMovement();
    dashTime += Engine::Time::DeltaTime();
    if (fish.GetFishFind().IsBossFight()) {
        Arrive();
    } else if (movement.CheckDistanceToTarget(0.6f * fish.GetTransform().LocalScale().x)) {
        Arrive();
    } else if (dashTime >= dashTimeLimit) {
        Arrive();
    }
    movement.MoveAttack();
    movement.Rotate();
}

void FishActionMoveAttack::EndState() {
    FishActionBase::EndState();
    isAttack = false;
}

}  // namespace Content::Scripts::Sea::Fish
