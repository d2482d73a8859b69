#include "engine/ui/Text.h"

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

void Text::Refresh() const {
    if (!dirty && parsedRich == richText) return;
    dirty = false;
    parsedRich = richText;
    if (richText) {
        RichText::Parse(source, visible, runs);
    } else {
        visible = source;
        runs.clear();
        if (!visible.empty()) runs.push_back({0, static_cast<uint32_t>(visible.size()), false, Color{1.0f}});
    }
}

}  // namespace Engine
