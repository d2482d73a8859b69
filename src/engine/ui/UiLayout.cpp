/*
 * Fills in a layout node step by step: each setter overwrites its own fields and returns the same
 * node, so calls chain, and a later call on the same fields wins.
 */
#include "engine/ui/UiLayout.h"

namespace Engine {

UiLayoutNode UiLayoutNode::Named(std::string name) {
    UiLayoutNode node;
    node.name = std::move(name);
    return node;
}

UiLayoutNode& UiLayoutNode::Anchor(Vector2 at) { return Anchors(at, at); }

UiLayoutNode& UiLayoutNode::Anchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}

UiLayoutNode& UiLayoutNode::Pivot(Vector2 at) {
    pivot = at;
    return *this;
}

UiLayoutNode& UiLayoutNode::At(Vector2 anchoredPosition) {
    position = anchoredPosition;
    return *this;
}

UiLayoutNode& UiLayoutNode::Sized(Vector2 sizeDelta) {
    size = sizeDelta;
    return *this;
}

// Replaces the anchors, position and size together, so an earlier At or Sized is lost.
UiLayoutNode& UiLayoutNode::Stretch(float padding) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    position = {0.0f, 0.0f};
    // The size delta is taken from the anchored span, both edges at once: padding 10 gives -20.
    size = Vector2{-2.0f * padding};
    return *this;
}

UiLayoutNode& UiLayoutNode::WithImage(UiImageDesc desc) {
    image = std::move(desc);
    return *this;
}

UiLayoutNode& UiLayoutNode::WithText(UiTextDesc desc) {
    text = std::move(desc);
    return *this;
}

UiLayoutNode& UiLayoutNode::WithButton(UiButtonDesc desc) {
    button = desc;
    return *this;
}

UiLayoutNode& UiLayoutNode::Hidden() {
    active = false;
    return *this;
}

// Returns the parent, not the child, so chained Add calls make siblings.
UiLayoutNode& UiLayoutNode::Add(UiLayoutNode child) {
    children.push_back(std::move(child));
    return *this;
}

}  // namespace Engine
