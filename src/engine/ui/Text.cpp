/*
 * Brings a label's visible text, colour runs and measured size up to date on demand. SetText only
 * marks the text dirty; VisibleText, Runs and MeasureBlock call Refresh first. A refresh that
 * rebuilds the text raises textVersion, which makes the cached measurement stale.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

void Text::SetText(std::string_view value) {
    if (value == source) return;
    source.assign(value);
    dirty = true;
}

const std::string& Text::VisibleText() const {
    Refresh();
    return visible;
}

const std::vector<ColorRun>& Text::Runs() const {
    Refresh();
    return runs;
}

Text::Block Text::MeasureBlock(const TextMeasurer& measurer, uint64_t measurerVersion) const {
    Refresh();
    const MeasuredFor key{textVersion, measurerVersion, fontSize};
    if (key == measuredFor) return measured;
    Block b;
    std::string_view rest = visible;
    while (true) {
        // Empty text still counts as one line, and a line break at the end adds an empty last
        // line.
        size_t nl = rest.find('\n');
        b.width = std::max(b.width, measurer.MeasureWidth(rest.substr(0, nl), fontSize));
        ++b.lines;
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    b.lineHeight = measurer.LineHeight(fontSize);
    measured = b;
    measuredFor = key;
    return b;
}

void Text::Refresh() const {
    // richText is a public field without a setter, so a flip shows only in this comparison.
    if (!dirty && parsedRich == richText) return;
    dirty = false;
    parsedRich = richText;
    ++textVersion;
    if (richText) {
        RichText::Parse(source, visible, runs);
    } else {
        visible = source;
        runs.clear();
        if (!visible.empty()) runs.push_back({0, static_cast<uint32_t>(visible.size()), false, Color{1.0f}});
    }
}

}  // namespace Engine
