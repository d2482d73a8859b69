#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <span>

namespace Engine {

class RectTransform;

enum class LayoutAxis : uint8_t { Horizontal, Vertical };
enum class LayoutAlignment : uint8_t { Start, Center, End };

// Places the active children with a RectTransform one after another: a vertical group from the
// top down, a horizontal one from the left to the right, each at its own size (sizeDelta).
// It writes the children's anchors and anchored positions during the layout pass, so game code
// that reads them sees the placed values. `crossAlignment` is left/centre/right for a vertical
// group and top/centre/bottom for a horizontal one.
class LayoutGroup : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0.0f;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    LayoutAlignment crossAlignment = LayoutAlignment::Start;

    // Positions the children; returns the length they take along the axis, padding included.
    float Arrange();
    // The same over children the caller already knows (the layout pass keeps them): the
    // RectTransforms of the active children, in order.
    float Arrange(std::span<RectTransform* const> children);
};

}  // namespace Engine
