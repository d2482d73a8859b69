#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

#include <cstdint>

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
    Text() : Graphic(Kind::Text) { raycastTarget = false; }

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

    // The visible text's block in the label's own units: its widest line, its line count and the
    // height of one line.
    struct Block {
        float width = 0.0f;
        int lines = 0;
        float lineHeight = 0.0f;
    };
    // Measured once and kept until the text, the font size or the measurer (`measurerVersion`,
    // bumped whenever the UI's measurer changes) does: measuring with a real font is not cheap.
    Block MeasureBlock(const TextMeasurer& measurer, uint64_t measurerVersion) const;

private:
    void Refresh() const;

    struct MeasuredFor {
        uint64_t textVersion = 0;
        uint64_t measurerVersion = 0;
        float fontSize = 0.0f;
        bool operator==(const MeasuredFor&) const = default;
    };

    std::string source;
    mutable std::string visible;
    mutable std::vector<ColorRun> runs;
    mutable bool parsedRich = true;
    mutable bool dirty = false;
    mutable uint64_t textVersion = 1;
    mutable MeasuredFor measuredFor{};
    mutable Block measured{};
};

}  // namespace Engine
