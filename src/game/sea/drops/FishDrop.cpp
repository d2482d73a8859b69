/*
 * Rolls a creature's loot and later pays it out. The longer Init stores its arguments before
 * calling the short one, which needs the bar to show the rolled amounts; Drop sends those stored
 * amounts without rolling again.
 */
#include "game/sea/drops/FishDrop.h"

#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/FishBar.h"

namespace Content::Scripts::Sea::Drops {

void FishDrop::Init(Engine::Transform& root, Services::Sea::SeaDropService& service, Fish::FishBar* bar) {
    transform = &root;
    seaDropService = &service;
    fishBar = bar;
    Init();
}

void FishDrop::Init() {
    for (auto& entry : dropSettingsList) entry.SetAmountDrop(entry.Amount().Random());
    if (fishBar) fishBar->InitResources(dropSettingsList);
}

void FishDrop::Drop() {
    if (!seaDropService || !transform) return;
    const Engine::Vector3 at = transform->Position();
    for (const auto& entry : dropSettingsList) seaDropService->DropItem(at, entry.SeaItem(), entry.AmountDrop());
}

}  // namespace Content::Scripts::Sea::Drops
