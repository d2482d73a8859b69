#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

namespace Engine {

class Canvas;

// An axis-aligned rectangle in some 2D space.
struct UiRect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Where a UI element sits inside its parent's rectangle. The element's rectangle follows from the
// anchors (fractions of the parent, 0..1), the pivot (fraction of itself), the anchored position
// (pivot offset from the anchor point) and the size delta (size beyond the anchors' span).
// The object's Transform adds local scale and rotation about the pivot; its local position is not
// used for UI elements (move them through anchoredPosition).
// The computed values are refreshed by UiSystem's layout pass (once a frame, or on demand) when
// the element is dirty: one of its fields, its transform's scale or rotation, or its parent's
// rectangle changed since it was last laid out.
class RectTransform : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Stretches over the whole parent.
    void StretchToParent();
    // Sets the size along one axis (0 = width, 1 = height) with the current anchors, using the
    // parent size of the last layout.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Results of the last layout.
    // The rectangle in the element's own space (the pivot is at the origin).
    const UiRect& Rect() const { return rect; }
    float Width() const { return rect.Size().x; }
    float Height() const { return rect.Size().y; }
    Vector2 ParentSize() const { return parentSize; }
    // Own space to the canvas target: screen pixels (origin bottom-left) for a screen-space
    // canvas, canvas units for a world-space one.
    const glm::mat3& LocalToTarget() const { return toTarget; }
    Vector2 TransformToTarget(Vector2 local) const;
    // Corners in target space: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> TargetCorners() const;
    // The bounding box of the corners in target space.
    UiRect TargetRect() const;
    // The point (target space) lies inside the element's rectangle, rotation and scale included.
    bool ContainsTargetPoint(Vector2 p) const;
    // The canvas that laid this element out last, or none.
    Canvas* LaidOutBy() const { return canvas; }
    bool IsLaidOut() const { return canvas != nullptr; }

    // Called by the layout pass.
    void ApplyLayout(const glm::mat3& parentToTarget, const UiRect& parentRect, Canvas* owner);
    void ClearLayout() { canvas = nullptr; }
    // Something it was laid out from changed since (or it was never laid out by `owner`).
    bool IsLayoutDirty(const Canvas* owner) const;

private:
    // What the last layout was computed from, beside the parent's rectangle.
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 scale;
        Quaternion rotation;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;

    Inputs laidOutFrom{};
    UiRect rect;
    Vector2 parentSize{0.0f};
    glm::mat3 toTarget{1.0f};
    glm::mat3 fromTarget{1.0f};
    Canvas* canvas = nullptr;
};

}  // namespace Engine
