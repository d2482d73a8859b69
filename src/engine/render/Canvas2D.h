#pragma once

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/TextSpans.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Screen rectangle in pixels, origin at the bottom-left corner (like Camera screen points).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
};

// How much of an image is shown (progress bars, timers, the oxygen ring).
struct ImageFill {
    enum class Method { None, Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };
    Method method = Method::None;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;  // 0..1
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    uint32_t color;  // RGBA8, red in the lowest byte
};

// The 2D batch: everything on the screen's interface layer is queued here in painter's order
// and drawn in one pass after the 3D scene (and before a screenshot is read). Geometry is built
// on the CPU, so it can be inspected without a GL context; the renderer uploads it per frame.
class Canvas2D {
public:
    struct Command {
        const Texture* texture;
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    void Begin(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    void DrawRect(const Rect& r, const Color& color);
    void DrawImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Color& color,
                   const ImageFill& fill = {}, const Rect& uv = {0, 0, 1, 1});
    // A rectangle with round corners made from a generated disc, sharp at any size.
    void DrawRoundedRect(const Rect& r, float radius, const Color& color);
    void DrawCircle(const Vector2& centre, float radius, const Color& color);
    void DrawRing(const Vector2& centre, float radius, const Color& color);
    // Text with colour tags, laid out inside the rectangle; lines split at '\n'.
    // Returns the size of the drawn text. A null font draws nothing.
    Vector2 DrawText(Font* font, std::string_view text, const Rect& r, float pixelSize, const Color& color,
                     TextAlign align = TextAlign::Center);
    // Pre-split runs (a UI text that already parsed its tags).
    Vector2 DrawTextSpans(Font* font, const std::vector<TextSpan>& spans, const Rect& r, float pixelSize,
                          TextAlign align = TextAlign::Center);
    // The same in units that are not screen pixels (a world-space canvas): glyphs come from the
    // atlas of `atlasPixels` (about their size on screen, for sharpness) scaled to `size` units, and
    // nothing snaps to whole units, so the text keeps its place in the canvas at any distance.
    Vector2 DrawTextSpansScaled(Font* font, const std::vector<TextSpan>& spans, const Rect& r, float size,
                                float atlasPixels, TextAlign align = TextAlign::Center);
    // What comes next starts a new command even with the same texture (a new world layer).
    void BreakBatch() { breakNext = true; }

    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Command>& Commands() const { return commands; }
    // Keeps the textures of this frame alive until it is drawn.
    void Clear();

    // The polygon of a filled image as a triangle list (positions and uvs); empty at amount 0.
    static void FillGeometry(const Rect& r, const Rect& uv, const ImageFill& fill, std::vector<Vertex2D>& outTriangles,
                             uint32_t color);
    static uint32_t Pack(const Color& c);

private:
    void Triangles(const Texture* texture, const Vertex2D* tri, size_t count);
    void Quad(const Texture* texture, const Rect& r, const Rect& uv, uint32_t color);
    void Retain(const std::shared_ptr<Texture>& t);
    Vector2 Spans(Font* font, const std::vector<TextSpan>& spans, const Rect& r, float size, float atlasPixels,
                  TextAlign align, bool snap);
    bool NeedsCommand(const Texture* texture);

    int width = 0, height = 0;
    bool breakNext = false;
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Command> commands;
    std::vector<Vertex2D> scratch;
    std::vector<TextSpan> spans;
    std::string visibleText;
    std::vector<ColorRun> colorRuns;
    std::vector<std::shared_ptr<Texture>> retained;
    std::shared_ptr<Texture> circle, ring;
};

}  // namespace Engine
