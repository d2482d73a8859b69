#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of a label in one colour, pointing into the label's visible text.
struct TextSpan {
    std::string_view text;
    Color color;
};

// Turns a label with the game's colour tags into coloured spans for drawing. The tags are read by
// the UI's RichText; untagged text takes the base colour, and a tag's alpha multiplies the base
// alpha, so a fading label fades its coloured words too.
class TextSpans {
public:
    // `visible` and `runs` are scratch the spans point into; all outputs are overwritten and their
    // capacity reused, so steady drawing does not allocate.
    static void Build(std::string_view source, const Color& base, std::string& visible, std::vector<ColorRun>& runs,
                      std::vector<TextSpan>& out);
};

}  // namespace Engine
