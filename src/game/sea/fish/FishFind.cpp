/*
 * Answers whether the fish notices the diver, using the registry's prey and the fish's own radius.
 * The prey is looked up on each query and not stored, so a diver registered after Init is still
 * found.
 */
#include "game/sea/fish/FishFind.h"

#include "game/sea/fish/FishPrey.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/SeaFishService.h"

namespace Content::Scripts::Sea::Fish {

void FishFind::Init(Engine::Transform& root, FishSettings& settings, Services::Sea::SeaFishService& registry) {
    transform = &root;
    fishSettings = &settings;
    seaFishService = &registry;
}

FishPrey* FishFind::PlayerSea() const { return seaFishService ? seaFishService->Prey() : nullptr; }

bool FishFind::CheckDist() const {
    FishPrey* prey = PlayerSea();
    if (!prey) return false;
    // The edge counts as inside: with a radius of 5, a diver exactly 5 units away is in range.
    return Engine::Math::Distance(transform->Position(), prey->PreyTransform().Position()) <=
           fishSettings->PlayerDetectRadius();
}

bool FishFind::HasPlayer() const {
    FishPrey* prey = PlayerSea();
    if (!prey || prey->IsPlayerDontDetection()) return false;
    return CheckDist();
}

bool FishFind::IsBossFight() const {
    // With no diver there is nobody to hunt: the same as a diver that cannot be noticed.
    FishPrey* prey = PlayerSea();
    return !prey || prey->IsPlayerDontDetection();
}

}  // namespace Content::Scripts::Sea::Fish
