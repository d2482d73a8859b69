#include "game/cafe/scene/CafeHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Scene {

namespace {

Engine::Text* Pill(Engine::World& world, Engine::Transform& parent, const char* name, Engine::Vector2 anchor,
                   Engine::Vector2 position, const Engine::Color& iconColor) {
    Engine::GameObject* pill = world.CreateGameObject(name, &parent);
    auto* rt = pill->AddComponent<Engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = {150.0f, 44.0f};
    auto* back = pill->AddComponent<Engine::Image>();
    back->sprite = "RoundedPanel";
    back->color = {0.0f, 0.0f, 0.0f, 0.35f};
    back->raycastTarget = false;
    Engine::GameObject* icon = world.CreateGameObject("Icon", &pill->GetTransform());
    auto* irt = icon->AddComponent<Engine::RectTransform>();
    irt->anchorMin = irt->anchorMax = {0.0f, 0.5f};
    irt->anchoredPosition = {22.0f, 0.0f};
    irt->sizeDelta = {30.0f, 30.0f};
    auto* image = icon->AddComponent<Engine::Image>();
    image->sprite = "Circle";
    image->color = iconColor;
    image->raycastTarget = false;
    Engine::GameObject* label = world.CreateGameObject("Amount", &pill->GetTransform());
    auto* lrt = label->AddComponent<Engine::RectTransform>();
    lrt->anchorMin = lrt->anchorMax = {0.0f, 0.5f};
    lrt->anchoredPosition = {92.0f, 0.0f};
    lrt->sizeDelta = {100.0f, 44.0f};
    auto* text = label->AddComponent<Engine::Text>();
    text->fontSize = 26.0f;
    text->alignment = Engine::TextAlignment::MiddleLeft;
    return text;
}

}  // namespace

void CafeHud::Awake() {
    Engine::World& world = GetWorld();
    Engine::Transform& root = GetGameObject().GetTransform();
    money = Engine::Ref<Engine::Text>(Pill(world, root, "Money", {0.0f, 1.0f}, {90.0f, -36.0f}, {1.0f, 0.8f, 0.2f, 1.0f}));
    fish = Engine::Ref<Engine::Text>(Pill(world, root, "RawFish", {0.0f, 1.0f}, {90.0f, -88.0f}, {0.55f, 0.7f, 0.9f, 1.0f}));
    level = Engine::Ref<Engine::Text>(Pill(world, root, "Level", {1.0f, 1.0f}, {-90.0f, -36.0f}, {0.4f, 0.85f, 0.45f, 1.0f}));
}

void CafeHud::Construct(Player::Caffe::Wallet& w, Services::ExperienceService& experience) {
    wallet = &w;
    experienceService = &experience;
}

void CafeHud::Update() {
    if (!wallet || !experienceService) return;
    // Only a changed number is formatted again.
    const int m = wallet->GetAmount(SO::EResourceType::Money);
    if (m != shownMoney && money) money->SetText(fmt::format("{}", shownMoney = m));
    const int f = wallet->GetAmount(SO::EResourceType::RawFish);
    if (f != shownFish && fish) fish->SetText(fmt::format("{}", shownFish = f));
    const int l = experienceService->CurrentLevel() + 1;
    if (l != shownLevel && level) level->SetText(fmt::format("Lv <color=#FFE04A>{}</color>", shownLevel = l));
}

}  // namespace Content::Scripts::Cafe::Scene
