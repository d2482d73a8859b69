#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/render/Canvas2D.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Joystick;
class Font;
class Renderer;
class Texture;
class World;
class WorldLayers;

// Draws the world's UI tree: the UI system's draw lists and the on-screen joysticks (base ring and
// handle disc). Screen-space canvases go on the renderer's 2D layer in sort order; world-space ones
// are drawn in the scene, each as one flat layer in its canvas's plane (laid out and measured in
// canvas units, then moved into the world as a whole), depth-tested with the meshes. It is also the
// UI's text measurer, backed by the font it draws with, so layout and picture agree.
// Hooks itself onto the renderer and unhooks (and restores the UI's estimate) when destroyed; while
// it lives the UI builds its draw lists every frame (without one, as headless, it builds none).
//
// Sprite names: those of UiSprites ("Circle", "Ring", "RoundedPanel", any case) are the renderer's
// generated textures; other names draw a plain quad of the colour, with one warning per name.
// Materials: Image::GreyedMaterial draws the element greyed (Image::GreyedColor, and a grey copy of
// a painted icon); another name draws the default look, with one warning per name.
class UiRenderer final : public TextMeasurer {
public:
    UiRenderer(World& world, Renderer& renderer);
    // Without a renderer (tests, tools): call Draw yourself.
    explicit UiRenderer(World& world);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The screen-space UI and joysticks of the world onto `canvas`.
    void Draw(Canvas2D& canvas);
    void DrawLists(const std::vector<UiCanvasDrawList>& lists, Canvas2D& canvas);
    // A stick is drawn right after its own canvas, so panels on canvases above cover it.
    static void DrawJoystick(Canvas2D& canvas, const Joystick& stick);
    static const Canvas* OwningCanvas(const Joystick& stick);
    // The world-space canvases of `lists` as layers in the scene seen by `camera` (its view only
    // picks how sharp their text is rasterised; where it lands is the canvas's own layout).
    void DrawWorldLists(const std::vector<UiCanvasDrawList>& lists, const Camera& camera, WorldLayers& layers);

    float MeasureWidth(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    Font* GetFont() const { return font.get(); }

private:
    void DrawQuad(Canvas2D& canvas, const UiDrawItem& item, const Rect& r, float pixelsPerUnit);
    // `atlasPixels` 0: on screen, in pixels; else in canvas units from an atlas of about that size.
    void DrawText(Canvas2D& canvas, const UiCanvasDrawList& list, const UiDrawItem& item, const Rect& r, float size,
                  float atlasPixels = 0.0f);
    void WarnUnknown(std::string_view sprite);
    void WarnUnknownMaterial(std::string_view material);

    World& world;
    std::shared_ptr<Font> font;
    std::shared_ptr<Texture> circle, ring;
    std::vector<TextSpan> spans;
    std::vector<std::string> warnedSprites;
    // The painted icons (UiSprites::Paint), made on first use.
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> painted, greyedPainted;
    std::vector<std::string> warnedMaterials;
    struct StickToDraw {
        const Joystick* stick;
        const Canvas* canvas;
        bool drawn;
    };
    std::vector<StickToDraw> sticks;  // this frame's, reused
    const std::shared_ptr<Texture>& PaintedTexture(std::string_view sprite, bool greyed);
    Subscription overlaySubscription, worldSubscription;
};

}  // namespace Engine
