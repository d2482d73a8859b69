#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
};

// A view into the original label (no copy), for per-frame drawing.
struct TextSpan {
    std::string_view text;
    Color color;
};

// Splits a label with colour tags into runs: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or a few
// names ("red", "green", "white", ...) open a colour, "</color>" closes the innermost one. The
// tag's red, green and blue replace the base colour's; its alpha multiplies the base alpha, so a
// fading label fades its coloured parts too. Anything that is not a well-formed tag stays as text.
class RichText {
public:
    // Spans point into `text`; `out` is cleared and reused, so steady drawing does not allocate.
    static void ParseSpans(std::string_view text, const Color& baseColor, std::vector<TextSpan>& out);
    static void Parse(std::string_view text, const Color& baseColor, std::vector<TextRun>& out);
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA" (or a name); false for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace Engine
