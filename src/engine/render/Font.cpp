/*
 * Turns the bytes of a TrueType file into one glyph atlas per pixel size and measures text with
 * them. Load checks and keeps the bytes, and AtlasFor rasterises from them whenever a new size is
 * asked for, so the bytes stay in memory as long as the font. Measure and LineHeight both go
 * through AtlasFor, so the first call at a size pays for building its atlas. Measure strips the
 * tags, then walks the plain text with NextCodePoint and adds up advances from the atlas.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

// The library's own code trips optimised-build flow warnings; they are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <fstream>

namespace Engine {

namespace {
constexpr uint32_t kFirst = 32, kCount = 224;
const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

const Font::Glyph& Font::Atlas::Get(uint32_t cp) const {
    // The fallback keeps the index inside the table: 255 maps to the last slot, 223, while 256 or
    // a control code is drawn as '?', slot 31.
    if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
    return glyphs[cp - kFirst];
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Font file not found: {} (install fonts-dejavu-core)", file.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->data.assign(std::istreambuf_iterator<char>(in), {});
    stbtt_fontinfo info;
    // The empty test comes first because the offset lookup already reads the header bytes. The
    // parsed info serves only as a check here; AtlasFor parses the bytes again.
    if (font->data.empty() || !stbtt_InitFont(&info, font->data.data(), stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
        Log::Error("Not a TrueType font: {}", file.string());
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // The static keeps whatever the first call returned, so a failed load stays null and is
    // neither retried nor logged again.
    static std::shared_ptr<Font> font = Load(std::string(kFontFolder) + "DejaVuSans.ttf");
    return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
    static std::shared_ptr<Font> font = Load(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    return font;
}

const Font::Atlas& Font::AtlasFor(float pixelSize) {
    // Rounding lets nearby sizes share an atlas: 15.6 and 16.4 both use 16.
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 256);
    auto it = atlases.find(size);
    if (it != atlases.end()) return it->second;

    Atlas atlas;
    atlas.pixelSize = size;
    // A first guess from the size, so that large sizes skip attempts that would hardly fit.
    int dim = size <= 24 ? 256 : size <= 48 ? 512 : size <= 100 ? 1024 : 2048;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed(kCount);
    // Grow the atlas until the whole range fits.
    for (;; dim *= 2) {
        // Each attempt starts from a cleared buffer, as a failed one may have left glyphs in it.
        coverage.assign(static_cast<size_t>(dim) * dim, 0);
        stbtt_pack_context pc{};
        stbtt_PackBegin(&pc, coverage.data(), dim, dim, 0, 1, nullptr);
        // Small sizes are stored at double resolution each way for smoother placement between
        // pixels; the quads read back below are still in unscaled pixels.
        stbtt_PackSetOversampling(&pc, size < 32 ? 2 : 1, size < 32 ? 2 : 1);
        int ok = stbtt_PackFontRange(&pc, data.data(), 0, static_cast<float>(size), kFirst, kCount, packed.data());
        stbtt_PackEnd(&pc);
        // Doubling stops at 4096, and the result of that attempt is used whether or not everything
        // fitted.
        if (ok || dim >= 4096) break;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas.ascent = ascent * scale;
    // The library gives descent as a negative number below the baseline; it is stored as a
    // positive distance so that line heights are plain sums.
    atlas.descent = -descent * scale;
    atlas.lineGap = gap * scale;

    atlas.glyphs.resize(kCount);
    for (uint32_t i = 0; i < kCount; ++i) {
        // The pen starts at zero for each glyph, which makes its quad relative to the pen; the
        // advance is stored apart.
        float px = 0, py = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed.data(), dim, dim, static_cast<int>(i), &px, &py, &q, 0);
        // stb's quads are y-down with rows from the top; ours are y-up with the texture uploaded
        // as is, so v stays as stb gives it and the quad is flipped around the baseline.
        atlas.glyphs[i] = {q.x0, -q.y1, q.x1, -q.y0, q.s0, q.t1, q.s1, q.t0, packed[i].xadvance};
    }
    atlas.texture = Texture::AlphaOnly(dim, dim, std::move(coverage));
    // Map nodes do not move on insertion, so references handed out earlier stay valid when other
    // sizes are added.
    return atlases.emplace(size, std::move(atlas)).first->second;
}

float Font::LineHeight(float pixelSize) {
    const Atlas& a = AtlasFor(pixelSize);
    return a.ascent + a.descent + a.lineGap;
}

uint32_t Font::NextCodePoint(std::string_view s, size_t& i) {
    // The index must be below the length on entry. At least one byte is consumed whatever it
    // holds, so a decoding loop always ends.
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return '?';
    // The mask drops the length bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F: 3
    // shifted by six, plus 0x29, gives 233.
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call starts with it and a
        // valid character there is kept.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

Vector2 Font::Measure(std::string_view text, float pixelSize) {
    const Atlas& a = AtlasFor(pixelSize);
    std::string plain;
    std::vector<ColorRun> runs;
    RichText::Parse(text, plain, runs);
    float width = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < plain.size();) {
        uint32_t cp = NextCodePoint(plain, i);
        if (cp == '\n') {
            width = std::max(width, line);
            line = 0;
            ++lines;
            continue;
        }
        line += a.Get(cp).advance;
    }
    width = std::max(width, line);
    // The gap counts only between lines: two lines take two ascents and descents but one gap. Text
    // that is empty once parsed is zero wide and one line high.
    return {width, lines * (a.ascent + a.descent) + (lines - 1) * a.lineGap};
}

}  // namespace Engine
