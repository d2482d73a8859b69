/*
 * Turns draw calls into CPU-side vertices, indices and commands, a command being a run of indices
 * with one texture. Drawing ends in Quad or Triangles, which ask NeedsCommand whether the last
 * command can be extended, then append geometry indexed from the start of the whole batch. Text
 * goes through Spans, which measures lines first and places glyphs second. Commands hold raw
 * texture pointers, so images, discs and the white texture are also retained until Clear. Begin
 * comes first in a frame, since it sets the size and empties the batch.
 */
#include "engine/render/Canvas2D.h"

#include <cmath>

namespace Engine {

uint32_t Canvas2D::Pack(const Color& c) {
    // Clamping first keeps a channel from spilling into its neighbour's byte, and adding a half
    // rounds to nearest: 0.5 becomes 128.
    auto b = [](float v) { return static_cast<uint32_t>(Math::Clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void Canvas2D::Begin(int w, int h) {
    width = w;
    height = h;
    Clear();
}

void Canvas2D::Clear() {
    // A break still pending is dropped, since the first draw into an empty batch opens a command
    // anyway. The circle and ring textures are kept for later frames.
    breakNext = false;
    vertices.clear();
    indices.clear();
    commands.clear();
    retained.clear();
}

void Canvas2D::Retain(const std::shared_ptr<Texture>& t) {
    if (t && (retained.empty() || retained.back() != t)) retained.push_back(t);
}

bool Canvas2D::NeedsCommand(const Texture* texture) {
    bool need = commands.empty() || breakNext || commands.back().texture != texture;
    // Asking uses up the pending break, so a caller that gets true must push a command before
    // adding indices.
    breakNext = false;
    return need;
}

void Canvas2D::Triangles(const Texture* texture, const Vertex2D* tri, size_t count) {
    // Leaving before NeedsCommand keeps an empty list from opening an empty command or using up a
    // pending break.
    if (count == 0) return;
    if (NeedsCommand(texture))
        commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), tri, tri + count);
    for (size_t i = 0; i < count; ++i) indices.push_back(base + static_cast<uint32_t>(i));
    commands.back().indexCount += static_cast<uint32_t>(count);
}

void Canvas2D::Quad(const Texture* texture, const Rect& r, const Rect& uv, uint32_t color) {
    if (NeedsCommand(texture))
        commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, color});
    vertices.push_back({{r.XMax(), r.y}, {uv.XMax(), uv.y}, color});
    vertices.push_back({{r.XMax(), r.YMax()}, {uv.XMax(), uv.YMax()}, color});
    vertices.push_back({{r.x, r.YMax()}, {uv.x, uv.YMax()}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

void Canvas2D::DrawRect(const Rect& r, const Color& color) {
    Retain(Texture::White());
    Quad(Texture::White().get(), r, {0, 0, 1, 1}, Pack(color));
}

void Canvas2D::FillGeometry(const Rect& r, const Rect& uv, const ImageFill& fill, std::vector<Vertex2D>& out,
                            uint32_t color) {
    // Cleared ahead of the early return, so a caller reusing the buffer gets no triangles from the
    // last fill.
    out.clear();
    // A NaN or infinite amount counts as empty, but method None ignores the amount and shows the
    // whole image.
    float amount = std::isfinite(fill.amount) ? Math::Clamp01(fill.amount) : 0.0f;
    if (fill.method == ImageFill::Method::None) amount = 1.0f;
    if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    // Texture coordinates follow the position within the full rectangle, so a partial fill crops
    // the image instead of squeezing it. The return above rules out dividing by zero.
    auto vert = [&](float x, float y) {
        float tx = (x - r.x) / r.width, ty = (y - r.y) / r.height;
        return Vertex2D{{x, y}, {uv.x + tx * uv.width, uv.y + ty * uv.height}, color};
    };
    auto rect = [&](float x0, float y0, float x1, float y1) {
        Vertex2D a = vert(x0, y0), b = vert(x1, y0), c = vert(x1, y1), d = vert(x0, y1);
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    switch (fill.method) {
        case ImageFill::Method::None:
            rect(r.x, r.y, r.XMax(), r.YMax());
            return;
        case ImageFill::Method::Horizontal:
            // Any origin other than Right fills from the left. With width 100 and amount 0.25,
            // Right covers x offsets 75 to 100.
            if (fill.origin == ImageFill::Right)
                rect(r.XMax() - r.width * amount, r.y, r.XMax(), r.YMax());
            else
                rect(r.x, r.y, r.x + r.width * amount, r.YMax());
            return;
        case ImageFill::Method::Vertical:
            if (fill.origin == ImageFill::Top)
                rect(r.x, r.YMax() - r.height * amount, r.XMax(), r.YMax());
            else
                rect(r.x, r.y, r.XMax(), r.y + r.height * amount);
            return;
        case ImageFill::Method::Radial360:
            break;
    }
    if (amount >= 1.0f) {
        rect(r.x, r.y, r.XMax(), r.YMax());
        return;
    }
    // A pie wedge from the centre, cut by the rectangle's edges: sample the sweep at its ends and at
    // every corner inside it; between samples the rectangle's border is straight, so the fan is exact.
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = startAngles[Math::Clamp(fill.origin, 0, 3)] * Math::Deg2Rad;
    float sweep = amount * 2.0f * Math::Pi * (fill.clockwise ? -1.0f : 1.0f);
    Vector2 c = r.Center();
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Follows the ray at angle a to whichever side it meets first; the huge value rules out a pair
    // of sides the ray runs parallel to. With half sizes 50 and 20, 45 degrees reaches the top
    // edge at offset (20, 20).
    auto border = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    float samples[8];
    int n = 0;
    samples[n++] = 0.0f;
    float corners[4] = {std::atan2(hy, hx), std::atan2(hy, -hx), std::atan2(-hy, -hx), std::atan2(-hy, hx)};
    // Corner offsets along the sweep, sorted ascending.
    float offs[4];
    int m = 0;
    for (float ca : corners) {
        // Measures how far along the sweep each corner lies, wrapped into one turn. For a square
        // filled a quarter clockwise from the bottom, the bottom-left corner lies at 45 degrees
        // and is kept, while the bottom-right lies at 315, past the 90-degree sweep, and is
        // dropped.
        float d = (ca - start) * (fill.clockwise ? -1.0f : 1.0f);
        d = std::fmod(d, 2.0f * Math::Pi);
        if (d < 0) d += 2.0f * Math::Pi;
        // A corner at the very start is left out because sample 0 already covers it.
        if (d > 1e-5f && d < std::fabs(sweep)) offs[m++] = d;
    }
    // At most four corners: a tiny insertion sort.
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && offs[j] < offs[j - 1]; --j) std::swap(offs[j], offs[j - 1]);
    for (int i = 0; i < m; ++i) samples[n++] = offs[i];
    samples[n++] = std::fabs(sweep);
    float dir = fill.clockwise ? -1.0f : 1.0f;
    Vertex2D centre = vert(c.x, c.y);
    for (int i = 0; i + 1 < n; ++i) {
        Vector2 p0 = border(start + dir * samples[i]), p1 = border(start + dir * samples[i + 1]);
        out.insert(out.end(), {centre, vert(p0.x, p0.y), vert(p1.x, p1.y)});
    }
}

void Canvas2D::DrawImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Color& color,
                         const ImageFill& fill, const Rect& uv) {
    const std::shared_ptr<Texture>& t = texture ? texture : Texture::White();
    Retain(t);
    if (fill.method == ImageFill::Method::None) {
        Quad(t.get(), r, uv, Pack(color));
        return;
    }
    FillGeometry(r, uv, fill, scratch, Pack(color));
    Triangles(t.get(), scratch.data(), scratch.size());
}

void Canvas2D::DrawCircle(const Vector2& centre, float radius, const Color& color) {
    if (!circle) circle = Texture::Circle(128);
    Retain(circle);
    Quad(circle.get(), {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, {0, 0, 1, 1}, Pack(color));
}

void Canvas2D::DrawRing(const Vector2& centre, float radius, const Color& color) {
    if (!ring) ring = Texture::Ring(128, 0.12f);
    Retain(ring);
    Quad(ring.get(), {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, {0, 0, 1, 1}, Pack(color));
}

void Canvas2D::DrawRoundedRect(const Rect& r, float radius, const Color& color) {
    radius = Math::Clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (radius < 0.5f) {
        DrawRect(r, color);
        return;
    }
    if (!circle) circle = Texture::Circle(128);
    Retain(circle);
    Retain(Texture::White());
    uint32_t c = Pack(color);
    const Texture* disc = circle.get();
    float x0 = r.x, x1 = r.x + radius, x2 = r.XMax() - radius, y0 = r.y, y1 = r.y + radius, y2 = r.YMax() - radius;
    // Corners are the disc's quarters; the rest are plain quads textured by the disc's solid centre.
    Rect solid{0.5f, 0.5f, 0.0f, 0.0f};
    Quad(disc, {x0, y0, radius, radius}, {0, 0, 0.5f, 0.5f}, c);
    Quad(disc, {x2, y0, radius, radius}, {0.5f, 0, 0.5f, 0.5f}, c);
    Quad(disc, {x0, y2, radius, radius}, {0, 0.5f, 0.5f, 0.5f}, c);
    Quad(disc, {x2, y2, radius, radius}, {0.5f, 0.5f, 0.5f, 0.5f}, c);
    // The middle column takes the full height and the side strips only the gap between corners.
    // Nothing overlaps, so a translucent colour is blended once, and the single texture lets all
    // seven quads share a command.
    Quad(disc, {x1, y0, x2 - x1, r.height}, solid, c);
    Quad(disc, {x0, y1, radius, y2 - y1}, solid, c);
    Quad(disc, {x2, y1, radius, y2 - y1}, solid, c);
}

Vector2 Canvas2D::DrawText(Font* font, std::string_view text, const Rect& r, float pixelSize, const Color& color,
                           TextAlign align) {
    // The parse results land in members that the next DrawText overwrites; spans is passed on by
    // reference and Spans only reads it.
    TextSpans::Build(text, color, visibleText, colorRuns, spans);
    // Copy the spans out of the member before the call: DrawTextSpans does not reparse.
    return DrawTextSpans(font, spans, r, pixelSize, align);
}

Vector2 Canvas2D::DrawTextSpans(Font* font, const std::vector<TextSpan>& textSpans, const Rect& r, float pixelSize,
                                TextAlign align) {
    return Spans(font, textSpans, r, pixelSize, pixelSize, align, true);
}

Vector2 Canvas2D::DrawTextSpansScaled(Font* font, const std::vector<TextSpan>& textSpans, const Rect& r, float size,
                                      float atlasPixels, TextAlign align) {
    return Spans(font, textSpans, r, size, atlasPixels, align, false);
}

Vector2 Canvas2D::Spans(Font* font, const std::vector<TextSpan>& textSpans, const Rect& r, float pixelSize,
                        float atlasPixels, TextAlign align, bool snap) {
    if (!font || pixelSize <= 0.0f || !std::isfinite(pixelSize)) return {0, 0};
    if (!(atlasPixels > 0.0f) || !std::isfinite(atlasPixels)) atlasPixels = pixelSize;
    const Font::Atlas& atlas = font->AtlasFor(atlasPixels);
    const Texture* tex = atlas.texture.get();
    // Atlas pixels to output units (1 on screen, where the atlas is made for the size itself).
    const float k = snap ? 1.0f : pixelSize / static_cast<float>(std::max(atlas.pixelSize, 1));
    auto place = [snap](float v) { return snap ? std::round(v) : v; };
    // Pass 1: line widths.
    float lineWidths[64];
    int lines = 0;
    float w = 0;
    for (const TextSpan& s : textSpans)
        for (size_t i = 0; i < s.text.size();) {
            uint32_t cp = Font::NextCodePoint(s.text, i);
            if (cp == '\n') {
                // The array holds 64 widths, 63 from here and one stored after the loop. Past
                // that, newlines drop their width and lineX falls back on the final entry.
                if (lines < 63) lineWidths[lines++] = w;
                w = 0;
            } else {
                w += atlas.Get(cp).advance * k;
            }
        }
    // The last line has no newline to close it, so even empty text counts as one line.
    lineWidths[lines++] = w;
    const float ascent = atlas.ascent * k, descent = atlas.descent * k, lineGap = atlas.lineGap * k;
    float lineStep = ascent + descent + lineGap;
    // Gaps lie only between lines: two lines with ascent 12, descent 4 and gap 2 are 34 high.
    float blockHeight = lines * (ascent + descent) + (lines - 1) * lineGap;
    float widest = 0;
    for (int i = 0; i < lines; ++i) widest = std::max(widest, lineWidths[i]);

    // Relies on TextAlign listing three columns per row: Right is 5, so column 2, row 1.
    int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    // Top edge of the text block, with y up. Centred in a height of 100 at y 0, a block of 34
    // starts at 67 and ends at 33.
    float top = row == 0 ? r.YMax() : row == 1 ? r.y + (r.height + blockHeight) * 0.5f : r.y + blockHeight;
    auto lineX = [&](int line) {
        float lw = lineWidths[std::min(line, lines - 1)];
        return col == 0 ? r.x : col == 1 ? r.x + (r.width - lw) * 0.5f : r.XMax() - lw;
    };
    int line = 0;
    // Whole pixels keep small text crisp on screen.
    float penX = place(lineX(0)), baseline = place(top - ascent);
    for (const TextSpan& s : textSpans) {
        uint32_t c = Pack(s.color);
        for (size_t i = 0; i < s.text.size();) {
            uint32_t cp = Font::NextCodePoint(s.text, i);
            if (cp == '\n') {
                ++line;
                penX = place(lineX(line));
                // The step is rounded on its own, so snapped lines stay evenly spaced on whole
                // pixels.
                baseline -= place(lineStep);
                continue;
            }
            const Font::Glyph& g = atlas.Get(cp);
            // A glyph with an empty box adds no quad but still advances the pen.
            if (g.x1 > g.x0)
                Quad(tex, {penX + g.x0 * k, baseline + g.y0 * k, (g.x1 - g.x0) * k, (g.y1 - g.y0) * k},
                     {g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0}, c);
            penX += g.advance * k;
        }
    }
    return {widest, blockHeight};
}

}  // namespace Engine
