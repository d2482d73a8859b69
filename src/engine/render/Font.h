#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// A TrueType font rasterised into one glyph atlas per pixel size (Latin-1), built on first use.
class Font {
public:
    struct Glyph {
        float x0, y0, x1, y1;  // quad relative to the pen on the baseline, y up, pixels
        float u0, v0, u1, v1;
        float advance;
    };
    struct Atlas {
        int pixelSize = 0;
        std::shared_ptr<Texture> texture;
        std::vector<Glyph> glyphs;  // code points 32..255
        float ascent = 0, descent = 0, lineGap = 0;
        const Glyph& Get(uint32_t codePoint) const;
    };

    // Null, with one error line naming the file, when it is missing or not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    // The game's fonts (DejaVu Sans, regular and bold), loaded once; null if not installed.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();

    // Sizes are rounded and clamped to 4..256 pixels.
    const Atlas& AtlasFor(float pixelSize);
    // Width of the widest line and the height of all lines, tags not counted.
    Vector2 Measure(std::string_view text, float pixelSize);
    float LineHeight(float pixelSize);

    // Next code point of UTF-8 text; malformed bytes read as '?'.
    static uint32_t NextCodePoint(std::string_view text, size_t& index);

private:
    Font() = default;
    std::vector<unsigned char> data;
    std::map<int, Atlas> atlases;
};

}  // namespace Engine
