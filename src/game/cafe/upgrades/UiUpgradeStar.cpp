/*
 * Switches one star object on and off. The lit state is kept only in that object's active flag, so
 * a missing star ignores switching and reads as unlit.
 */
#include "game/cafe/upgrades/UiUpgradeStar.h"

#include "engine/core/GameObject.h"

namespace Content::Scripts::UI::Upgrades {

void UiUpgradeStar::SetData(Engine::GameObject* star) { starObj = star ? star->Self() : Engine::Ref<Engine::GameObject>(); }

void UiUpgradeStar::EnableStar(bool on) {
    if (Engine::GameObject* star = starObj.Get()) star->SetActive(on);
}

bool UiUpgradeStar::IsLit() const {
    const Engine::GameObject* star = starObj.Get();
    return star && star->ActiveSelf();
}

}  // namespace Content::Scripts::UI::Upgrades
