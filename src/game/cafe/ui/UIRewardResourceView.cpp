/*
 * Fills one reward entry, and builds such entries from a layout. CreateRewardEntry makes the
 * object, adds the view and binds its widgets; the caller then uses Init for an icon with a
 * number, or SetText to replace the line with other text.
 */
#include "game/cafe/ui/UIRewardResourceView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content::Scripts::UI {

void UIRewardResourceView::SetData(Engine::Image* icon, Engine::Text* amount) {
    resourceIcon = icon;
    resourceAmount = amount;
}

void UIRewardResourceView::Init(int amount, std::string_view icon) {
    if (Engine::Image* i = resourceIcon.Get()) {
        i->SetSprite(std::string(icon));
        // The icon's whole object is switched, so a later Init with a sprite name brings it back.
        i->GetGameObject().SetActive(!icon.empty());
    }
    SetText(std::to_string(amount));
}

void UIRewardResourceView::SetText(std::string_view text) {
    if (Engine::Text* t = resourceAmount.Get()) t->SetText(text);
}

}  // namespace Content::Scripts::UI

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"

namespace Content::Scripts::UI {

UIRewardResourceView* CreateRewardEntry(const Engine::UiLayoutNode& entry, Engine::Transform& parent) {
    Engine::GameObject* go = Engine::UiBuilder::BuildNode(entry, parent);
    auto* view = go->AddComponent<UIRewardResourceView>();
    // A layout without one of these children still gives a view; the absent widget is bound as
    // null and skipped when written.
    Engine::Transform* icon = go->GetTransform().Find("Icon");
    Engine::Transform* amount = go->GetTransform().Find("Amount");
    view->SetData(icon ? icon->GetGameObject().GetComponent<Engine::Image>() : nullptr,
                  amount ? amount->GetGameObject().GetComponent<Engine::Text>() : nullptr);
    return view;
}

}  // namespace Content::Scripts::UI
