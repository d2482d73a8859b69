/*
 * Cuts the parsed visible text into one coloured span per non-empty run.
 */
#include "engine/render/TextSpans.h"

namespace Engine {

void TextSpans::Build(std::string_view source, const Color& base, std::string& visible, std::vector<ColorRun>& runs,
                      std::vector<TextSpan>& out) {
    RichText::Parse(source, visible, runs);
    out.clear();
    // The spans are views, so changing `visible` afterwards invalidates them.
    const std::string_view text = visible;
    for (const ColorRun& run : runs) {
        if (run.length == 0) continue;
        // A tag alpha of 0.5 over a base alpha of 0.5 gives 0.25.
        Color c = run.tagged ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
        out.push_back({text.substr(run.start, run.length), c});
    }
}

}  // namespace Engine
