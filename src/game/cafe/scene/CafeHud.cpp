/*
 * Polls the wallet and the experience service every frame and writes a number to its text only
 * when it differs from the one last shown. Awake finds the texts by path and Construct supplies
 * the services.
 */
#include "game/cafe/scene/CafeHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Scene {

CafeHud::CafeHud(Engine::UiLayout l) : layout(std::move(l)) {}

void CafeHud::Awake() {
    Engine::UiView view = Engine::UiBuilder::Build(layout, GetGameObject().GetTransform());
    money = Engine::Ref<Engine::Text>(view.Get<Engine::Text>("Money/Amount"));
    fish = Engine::Ref<Engine::Text>(view.Get<Engine::Text>("RawFish/Amount"));
    level = Engine::Ref<Engine::Text>(view.Get<Engine::Text>("Level/Amount"));
}

// Only addresses are kept, so both services must outlive the HUD's updates.
void CafeHud::Construct(Player::Caffe::Wallet& w, Services::ExperienceService& experience) {
    wallet = &w;
    experienceService = &experience;
}

void CafeHud::Update() {
    // Updates that come before Construct do nothing.
    if (!wallet || !experienceService) return;
    // Only a changed number is formatted again.
    const int m = wallet->GetAmount(SO::EResourceType::Money);
    // The shown value starts at -1, so an amount of 0 is still written the first time. It is
    // stored inside the format call, and therefore only when the text exists.
    if (m != shownMoney && money) money->SetText(fmt::format("{}", shownMoney = m));
    const int f = wallet->GetAmount(SO::EResourceType::RawFish);
    if (f != shownFish && fish) fish->SetText(fmt::format("{}", shownFish = f));
    // Levels count from 0 inside: level 0 shows as "Lv 1".
    const int l = experienceService->CurrentLevel() + 1;
    if (l != shownLevel && level) level->SetText(fmt::format("Lv <color=#FFE04A>{}</color>", shownLevel = l));
}

}  // namespace Content::Scripts::Cafe::Scene
