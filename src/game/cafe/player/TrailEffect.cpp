/*
 * Shows or hides the emitter and tracks the playing state, which changes even without an emitter.
 */
#include "game/cafe/player/TrailEffect.h"

namespace Content::Scripts::Player::Caffe {

void TrailEffect::Play() {
    playing = true;
    ++playCount;
    if (auto* e = emitter.Get()) e->SetActive(true);
}

void TrailEffect::Stop() {
    playing = false;
    if (auto* e = emitter.Get()) e->SetActive(false);
}

}  // namespace Content::Scripts::Player::Caffe
