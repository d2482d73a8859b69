#pragma once

#include "engine/core/Object.h"

namespace Content::Scripts::Cafe::View {
class Popup;
}

namespace Content::Scripts::Cafe::Visitors {

// The bubble over a seated visitor with the number of dishes it still waits for.
class VisitorWishView {
public:
    VisitorWishView() = default;
    explicit VisitorWishView(View::Popup* popup);

    void Show();
    void Hide();
    // The bubble reads `amount` as a plain number ("3").
    void UpdateVisuals(int amount);

    View::Popup* GetPopup() const { return popup.Get(); }

private:
    Engine::Ref<View::Popup> popup;
};

}  // namespace Content::Scripts::Cafe::Visitors
