#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Content::Scripts::UI::Upgrades {

// Moves a panel's big blocks between two arrangements by the screen's shape: as built (a phone
// held upright) and as a layout's landscape nodes say (held sideways), so a tall panel lays its
// blocks side by side instead of shrinking. Checked once a frame; applied only when the shape flips.
class UiOrientationLayout : public Engine::Component {
public:
    struct Place {
        Engine::Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
    };
    struct Entry {
        Engine::RectTransform* rect = nullptr;
        Place landscape;
    };
    // The portrait places are the elements' own at this call.
    void SetData(const std::vector<Entry>& entries);
    void LateUpdate() override;
    void Apply(bool landscape);
    bool IsLandscape() const { return landscapeNow; }

private:
    struct Held {
        Engine::Ref<Engine::RectTransform> rect;
        Place portrait, landscape;
    };
    std::vector<Held> held;
    bool landscapeNow = false;
};

}  // namespace Content::Scripts::UI::Upgrades
