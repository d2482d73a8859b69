/*
 * Forwards show, hide and amount changes to a popup that is looked up anew on each call, so a view
 * without a popup does nothing.
 */
#include "game/cafe/visitors/VisitorWishView.h"

#include "game/cafe/view/Popup.h"

#include <string>

namespace Content::Scripts::Cafe::Visitors {

VisitorWishView::VisitorWishView(View::Popup* wishPopup) : popup(wishPopup) {}

void VisitorWishView::Show() {
    if (View::Popup* p = popup.Get()) p->Show();
}

void VisitorWishView::Hide() {
    if (View::Popup* p = popup.Get()) p->Hide();
}

void VisitorWishView::UpdateVisuals(int amount) {
    if (View::Popup* p = popup.Get()) p->SetText(std::to_string(amount));
}

}  // namespace Content::Scripts::Cafe::Visitors
