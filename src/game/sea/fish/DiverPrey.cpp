#include "game/sea/fish/DiverPrey.h"

#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Sea::Fish {

void DiverPrey::SetDiver(Player::PlayerSea* value) { diver = Engine::Ref<Player::PlayerSea>(value); }

bool DiverPrey::IsPlayerDontDetection() const {
    const Player::PlayerSea* d = diver.Get();
    // A dead or vanished diver is nobody to hunt.
    return !d || d->IsDead() || d->IsPlayerDontDetection();
}

void DiverPrey::TakeRamDamage(float damage) { OnRammed.Invoke(damage); }

}  // namespace Content::Scripts::Sea::Fish
