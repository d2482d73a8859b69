/*
 * Shows or hides a popup according to whether a stack has room left, checking once at Start and
 * again on each of the stack's init and amount events.
 */
#include "game/cafe/storage/StorageMaxView.h"

#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"

namespace Content::Scripts::Cafe::Storage {

StorageMaxView::StorageMaxView(FoodStackStorage* s, View::Popup* p) : storage(s), popup(p) {}

void StorageMaxView::Start() {
    if (auto* s = storage.Get()) {
        initSubscription = s->OnInit.Add([this] { UpdateVisuals(); });
        changedSubscription = s->OnAmountChanged.Add([this] { UpdateVisuals(); });
    }
    // Covers a stack that was set up before these subscriptions existed.
    UpdateVisuals();
}

void StorageMaxView::UpdateVisuals() {
    auto* s = storage.Get();
    auto* p = popup.Get();
    if (!s || !p) return;
    if (s->HasEmptySpace())
        p->Hide();
    else
        p->Show();
}

}  // namespace Content::Scripts::Cafe::Storage
