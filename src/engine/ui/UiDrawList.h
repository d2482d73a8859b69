#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;

// A resolved colour run of a text item (tags applied, label colour and tint multiplied in).
struct UiColorRun {
    uint32_t start;
    uint32_t length;
    Color color;
};

// One thing to draw, in back-to-front order. Coordinates are in the canvas's target space:
// screen pixels (origin bottom-left) for a screen-space canvas, canvas units for a world-space one.
// Views point into the components' own strings: valid until the element changes or the next build.
struct UiDrawItem {
    enum class Kind : uint8_t { Quad, Text };
    Kind kind = Kind::Quad;
    // The element's rectangle: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> corners{};
    Color color{1.0f};
    std::string_view material;
    const GameObject* source = nullptr;

    // Quad: a sprite by name (empty: solid colour) and how much of it shows.
    std::string_view sprite;
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: visible characters, size in target units, the text block's top-left corner and its
    // measured width (lines are aligned inside the block by `alignment`), and its colour runs,
    // runs[runStart .. runStart + runCount) of the canvas list.
    std::string_view text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Vector2 textOrigin{0.0f};
    float textWidth = 0.0f;
    float textHeight = 0.0f;
    uint32_t runStart = 0;
    uint32_t runCount = 0;
};

struct UiCanvasDrawList {
    const Canvas* canvas = nullptr;
    int sortOrder = 0;
    bool worldSpace = false;
    // World-space canvases: canvas units to world.
    Matrix4 worldMatrix{1.0f};
    // Screen-space: canvas units to pixels.
    float scaleFactor = 1.0f;
    std::vector<UiDrawItem> items;
    std::vector<UiColorRun> runs;
};

}  // namespace Engine
