/*
 * Wanders an aggressive fish while a timer, shown on an optional bar, counts how long the diver
 * has been noticed. A full timer or a hit marks the diver as found and ends the state, and the
 * state machine turns that mark into a chase.
 */
#include "game/sea/fish/states/FishActionIdleAlert.h"

#include "engine/core/Time.h"
#include "game/sea/fish/Fish.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/fish/FishSettings.h"

namespace Content::Scripts::Sea::Fish {

void FishActionIdleAlert::StartState() {
    FishActionBase::StartState();
    isPointChange = false;
    Machine()->GetFishAnimator().PlayIdle();
}

void FishActionIdleAlert::ResetState() { FishActionBase::ResetState(); }

void FishActionIdleAlert::ProcessState() {
    Fish& fish = *Machine();
    FishFind& find = fish.GetFishFind();
    FishBar* bar = fish.GetFishBar();
    const float dt = Engine::Time::DeltaTime();
    if (fish.GetFishHealth().IsTakeDamage()) {
        find.SetPlayerFind();
        EndState();
    } else if (find.HasPlayer()) {
        if (bar) bar->EnableAlertBar(true);
        // With a limit of 0 this holds on the first noticed frame, so the fish hunts at once.
        if (curAlertTime >= maxAlertTime) {
            find.SetPlayerFind();
            EndState();
        } else {
            curAlertTime += dt;
        }
    } else {
        if (curAlertTime <= 0.0f) {
            if (bar) bar->EnableAlertBar(false);
        } else {
            curAlertTime -= dt;
        }
    }
    // Within a third of the fish's size of its point, so big fish do not circle it.
    WanderPoint(fish, isPointChange, 0.35f * fish.GetTransform().LocalScale().x);
    // 1.5 s of a 2 s limit fills 0.75; a limit of 0 shows full instead of dividing by zero.
    if (bar) bar->AlertBarFill(maxAlertTime > 0.0f ? curAlertTime / maxAlertTime : 1.0f);
    WanderMove(fish);
}

void FishActionIdleAlert::EndState() {
    FishActionBase::EndState();
    curAlertTime = 0.0f;
    // The limit is read again here, so the next alert uses the current settings.
    if (Fish* fish = Machine()) {
        maxAlertTime = fish->GetFishSettings().AlertTime();
        if (FishBar* bar = fish->GetFishBar()) bar->EnableAlertBar(false);
    }
}

}  // namespace Content::Scripts::Sea::Fish
