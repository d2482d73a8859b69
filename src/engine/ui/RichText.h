#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of visible text (byte offsets into the visible string) and its colour.
// Untagged stretches carry `tagged == false` and take the label's own colour when drawn.
struct ColorRun {
    uint32_t start = 0;
    uint32_t length = 0;
    bool tagged = false;
    Color color{1.0f};
};

// The colour tags the game writes in labels: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to
// "</color>", nestable. Anything that is not a well-formed, matched tag stays visible as typed.
class RichText {
public:
    // Fills `visible` with the text without tags and `runs` with contiguous runs covering it.
    // Both outputs are overwritten (capacity is reused).
    static void Parse(std::string_view source, std::string& visible, std::vector<ColorRun>& runs);
    // "#RRGGBB" or "#RRGGBBAA" (case-insensitive); false if malformed.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace Engine
