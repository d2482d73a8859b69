#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/render/Canvas2D.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Font;
class Renderer;
class Texture;
class World;

// Draws the world's UI tree on the renderer's 2D layer: the UI system's draw lists (screen-space
// canvases in sort order; world-space ones projected through the main camera, corner by corner,
// skipped when behind it) and the on-screen joysticks (base ring and handle disc). It is also the
// UI's text measurer, backed by the font it draws with, so layout and picture agree.
// Hooks itself onto the renderer and unhooks (and restores the UI's estimate) when destroyed; while
// it lives the UI builds its draw lists every frame (without one, as headless, it builds none).
//
// Sprite names: those of UiSprites ("Circle", "Ring", "RoundedPanel", any case) are the renderer's
// generated textures; other names draw a plain quad of the colour, with one warning per name.
// World-space quads are drawn as the screen rectangle around their projected corners.
class UiRenderer final : public TextMeasurer {
public:
    UiRenderer(World& world, Renderer& renderer);
    // Without a renderer (tests, tools): call Draw yourself.
    explicit UiRenderer(World& world);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The UI tree and joysticks of the world onto `canvas`, with the main camera.
    void Draw(Canvas2D& canvas);
    void DrawLists(const std::vector<UiCanvasDrawList>& lists, const Camera* camera, Canvas2D& canvas);
    void DrawJoysticks(Canvas2D& canvas);

    float MeasureWidth(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    Font* GetFont() const { return font.get(); }

private:
    void DrawQuad(Canvas2D& canvas, const UiDrawItem& item, const Rect& r, float pixelsPerUnit);
    void DrawText(Canvas2D& canvas, const UiCanvasDrawList& list, const UiDrawItem& item, const Rect& r, float size);
    void WarnUnknown(std::string_view sprite);

    World& world;
    std::shared_ptr<Font> font;
    std::shared_ptr<Texture> circle, ring;
    std::vector<TextSpan> spans;
    std::vector<std::string> warnedSprites;
    Subscription overlaySubscription;
};

}  // namespace Engine
