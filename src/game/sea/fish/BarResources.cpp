/*
 * Shows or hides one loot entry by switching its object on or off. Hiding keeps the text, and
 * without a transform the text is still set.
 */
#include "game/sea/fish/BarResources.h"

#include "engine/core/GameObject.h"
#include "game/frame/utils/MoneyFormat.h"

namespace Content::Scripts::Sea::Fish {

void BarResources::Init(int amount) {
    if (transform) transform->GetGameObject().SetActive(true);
    tmpText = Utils::MoneyFormat::FormatNumber(amount);
}

void BarResources::Disable() {
    if (transform) transform->GetGameObject().SetActive(false);
}

bool BarResources::IsShown() const { return transform && transform->GetGameObject().ActiveSelf(); }

}  // namespace Content::Scripts::Sea::Fish
