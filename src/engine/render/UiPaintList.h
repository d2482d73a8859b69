#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class TextMeasurer;
class World;

// The UI system's draw lists flattened for the 2D painter (UiRenderer): sprites resolved to the
// painter's own kinds, text runs with their colours. Buffers are reused frame to frame.
class UiPaintList {
public:
    enum class Sprite : uint8_t { Plain, Circle, Ring, RoundedPanel, Unknown };
    struct Run {
        uint32_t start, length;
        Color color;
    };
    struct Item {
        bool text = false;
        std::array<Vector2, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
        Color color{1.0f};
        Sprite sprite = Sprite::Plain;
        std::string_view spriteName;
        int fillMethod = 0;  // 0 none, 1 horizontal, 2 vertical, 3 radial
        float fillAmount = 1.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        std::string_view textValue;
        float fontSize = 0.0f;
        int alignment = 4;  // 0..8: rows upper/middle/lower of left/centre/right
        Vector2 textOrigin{0.0f};
        float textWidth = 0.0f, textHeight = 0.0f;
        uint32_t runStart = 0, runCount = 0;
    };
    struct CanvasRange {
        bool worldSpace = false;
        Matrix4 worldMatrix{1.0f};
        float scaleFactor = 1.0f;
        uint32_t first = 0, count = 0;
    };

    // The world's draw lists as last built (back to front); empty without a UI system.
    void Gather(const World& world);
    static Sprite ResolveSprite(std::string_view name);
    // Installs the measurer on the world's UI (null restores the estimate).
    static void SetTextMeasurer(World& world, const TextMeasurer* measurer);
    static bool UsesTextMeasurer(const World& world, const TextMeasurer* measurer);

    std::vector<CanvasRange> canvases;
    std::vector<Item> items;
    std::vector<Run> runs;
};

}  // namespace Engine
