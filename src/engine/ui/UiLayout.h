#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What an Image of a layout node shows. Defaults are those of a fresh Image, except that layout
// graphics do not catch the pointer unless asked: most of a panel is decoration over a button.
struct UiImageDesc {
    std::string sprite;  // one of UiSprites, empty for a plain quad
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = false;
};

// What a Text of a layout node says and how.
struct UiTextDesc {
    std::string text;
    float fontSize = 32.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;
};

// A push button on the node; it tints the node's own graphic while pressed.
struct UiButtonDesc {
    bool interactable = true;
};

// One element of a panel: its place in the parent (the RectTransform's fields: anchors, pivot,
// position = anchored position, size = size delta), what it shows, and its children. Written by
// the game's layout files or in code with the chainable setters:
//
//     UiLayoutNode::Named("Coin").Anchor({0.0f, 0.5f}).At({23.0f, 0.0f}).Sized({34.0f, 34.0f})
//         .WithImage({.sprite = "Circle", .color = gold});
struct UiLayoutNode {
    std::string name;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{0.0f, 0.0f};
    Vector2 size{100.0f, 100.0f};
    // Off: built, then hidden (a group the game shows later).
    bool active = true;
    std::optional<UiImageDesc> image;
    std::optional<UiTextDesc> text;
    std::optional<UiButtonDesc> button;
    std::vector<UiLayoutNode> children;

    static UiLayoutNode Named(std::string name);
    // Both anchors at one point of the parent.
    UiLayoutNode& Anchor(Vector2 at);
    UiLayoutNode& Anchors(Vector2 min, Vector2 max);
    UiLayoutNode& Pivot(Vector2 at);
    UiLayoutNode& At(Vector2 anchoredPosition);
    UiLayoutNode& Sized(Vector2 sizeDelta);
    // Covers the parent, `padding` units in from each edge.
    UiLayoutNode& Stretch(float padding = 0.0f);
    UiLayoutNode& WithImage(UiImageDesc desc);
    UiLayoutNode& WithText(UiTextDesc desc);
    UiLayoutNode& WithButton(UiButtonDesc desc = {});
    UiLayoutNode& Hidden();
    UiLayoutNode& Add(UiLayoutNode child);
};

// A panel, HUD or screen: its top-level nodes, built in order (later ones draw on top), and the
// size it was designed at (0 x 0 when it simply fills whatever it is built under; a world-space
// panel uses it as its canvas size).
struct UiLayout {
    Vector2 size{0.0f, 0.0f};
    std::vector<UiLayoutNode> nodes;
};

}  // namespace Engine
