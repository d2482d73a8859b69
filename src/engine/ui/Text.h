#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace Engine {

enum class TextAlignment : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A label. The colour tags of the game's texts are parsed once when the string is set; the
// visible text and its colour runs are what the renderer draws. Labels do not catch the pointer
// unless asked, so a caption never blocks the button it sits on.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Off: tags are shown as typed.
    bool richText = true;
    // Extra distance between lines, as a factor of the line height.
    float lineSpacing = 1.0f;

    const std::string& GetText() const { return source; }
    void SetText(std::string_view value);
    // The text without tags, and its colour runs (contiguous, covering it all).
    const std::string& VisibleText() const;
    const std::vector<ColorRun>& Runs() const;

private:
    void Refresh() const;

    std::string source;
    mutable std::string visible;
    mutable std::vector<ColorRun> runs;
    mutable bool parsedRich = true;
    mutable bool dirty = false;
};

}  // namespace Engine
