/*
 * Keeps a resource type with its widgets and rewrites the amount text when a caller passes a new
 * number; it doesn't watch the wallet itself.
 */
#include "game/cafe/ui/UIResourceView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/utils/MoneyFormat.h"

namespace Content::Scripts::UI {

void UIResourceView::SetData(const Parts& parts) {
    type = parts.type;
    amountText = parts.amountText;
    icon = parts.icon;
    background = parts.background;
}

void UIResourceView::UpdateAmount(int amount) {
    if (Engine::Text* t = amountText.Get()) t->SetText(Utils::MoneyFormat::FormatNumber(amount));
}

}  // namespace Content::Scripts::UI
