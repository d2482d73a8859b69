/*
 * Switches the trail on and off from the stick's deflection, calling Play or Stop only when the
 * state has to change.
 */
#include "game/cafe/player/CharacterEffects.h"

#include "game/cafe/player/TrailEffect.h"

namespace Content::Scripts::Player::Caffe {

void CharacterEffects::HandleMoveEffect(float squaredDeflection) {
    TrailEffect* trail = trailEffect.Get();
    if (!trail) return;
    // Compared squared: 0.1 means a deflection of about 0.32.
    if (squaredDeflection > TrailThreshold) {
        if (!trail->IsPlaying()) trail->Play();
    } else if (trail->IsPlaying()) {
        trail->Stop();
    }
}

}  // namespace Content::Scripts::Player::Caffe
