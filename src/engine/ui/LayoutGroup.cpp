/*
 * Lines up a group's children in a row or column by writing their anchors and anchored positions
 * from their sizeDelta and pivot. The overload without arguments collects the children that take
 * part and passes them to the span overload, which does the placing. Creating or destroying a
 * group tells UiSystem that the set of components changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace Engine {

void LayoutGroup::Awake() { UiSystem::NoteComponentsChanged(); }
void LayoutGroup::OnDestroy() { UiSystem::NoteComponentsChanged(); }

float LayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf() || go.IsDestroying()) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) children.push_back(rt);
    }
    return Arrange(children);
}

float LayoutGroup::Arrange(std::span<RectTransform* const> children) {
    const bool vertical = axis == LayoutAxis::Vertical;
    float cursor = vertical ? paddingTop : paddingLeft;
    bool first = true;
    for (RectTransform* rt : children) {
        if (!first) cursor += spacing;
        first = false;
        Vector2 size = rt->sizeDelta;
        Vector2 pv = rt->pivot;
        if (vertical) {
            float ax = crossAlignment == LayoutAlignment::Start ? 0.0f
                       : crossAlignment == LayoutAlignment::Center ? 0.5f : 1.0f;
            // Both anchors share one point, so they span nothing and sizeDelta is the child's
            // actual size.
            rt->anchorMin = rt->anchorMax = {ax, 1.0f};
            // Unequal paddings move the centre by half their difference: left 20 and right 0 shift
            // a child 10 to the right.
            float x = crossAlignment == LayoutAlignment::Start ? paddingLeft + pv.x * size.x
                      : crossAlignment == LayoutAlignment::Center
                          ? (paddingLeft - paddingRight) * 0.5f + (pv.x - 0.5f) * size.x
                          : -paddingRight - (1.0f - pv.x) * size.x;
            // Y grows upwards, hence the minus: with paddingTop 10, height 40 and pivot 0.5 the
            // first child sits at -(10 + 20) = -30, and the cursor moves on to 50.
            rt->anchoredPosition = {x, -(cursor + (1.0f - pv.y) * size.y)};
            cursor += size.y;
        } else {
            float ay = crossAlignment == LayoutAlignment::Start ? 1.0f
                       : crossAlignment == LayoutAlignment::Center ? 0.5f : 0.0f;
            rt->anchorMin = rt->anchorMax = {0.0f, ay};
            float y = crossAlignment == LayoutAlignment::Start ? -paddingTop - (1.0f - pv.y) * size.y
                      : crossAlignment == LayoutAlignment::Center
                          ? (paddingBottom - paddingTop) * 0.5f + (pv.y - 0.5f) * size.y
                          : paddingBottom + pv.y * size.y;
            rt->anchoredPosition = {cursor + pv.x * size.x, y};
            cursor += size.x;
        }
    }
    // An empty list returns just the two paddings along the axis.
    return cursor + (vertical ? paddingBottom : paddingRight);
}

}  // namespace Engine
