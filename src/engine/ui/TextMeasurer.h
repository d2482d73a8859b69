#pragma once

#include <string_view>

namespace Engine {

// Text metrics from the renderer's font. Without one the UI uses an estimate (half the size per
// character), so headless layout stays deterministic.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of visible text (no tags, no line breaks) at a font size, in the same units.
    virtual float MeasureWidth(std::string_view line, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const { return fontSize; }
};

// Half the font size per UTF-8 character.
class EstimateTextMeasurer final : public TextMeasurer {
public:
    float MeasureWidth(std::string_view line, float fontSize) const override {
        size_t chars = 0;
        for (unsigned char c : line)
            if ((c & 0xC0) != 0x80) ++chars;
        return 0.5f * fontSize * static_cast<float>(chars);
    }
};

}  // namespace Engine
