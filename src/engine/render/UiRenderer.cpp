#include "engine/render/UiRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Rect Bounds(const std::array<Vector2, 4>& p) {
    float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

enum class Sprite : uint8_t { Plain, Circle, Ring, RoundedPanel, Painted, Unknown };

Sprite ResolveSprite(std::string_view name) {
    if (name.empty()) return Sprite::Plain;
    if (UiSprites::SameName(name, UiSprites::Circle)) return Sprite::Circle;
    if (UiSprites::SameName(name, UiSprites::Ring)) return Sprite::Ring;
    if (UiSprites::SameName(name, UiSprites::RoundedPanel)) return Sprite::RoundedPanel;
    if (UiSprites::IsPainted(name)) return Sprite::Painted;
    return Sprite::Unknown;
}

ImageFill ToFill(const UiDrawItem& item) {
    ImageFill f;
    f.method = static_cast<ImageFill::Method>(item.fillMethod);  // same order: None, Horizontal, Vertical, Radial360
    f.amount = item.fillAmount;
    f.origin = item.fillOrigin;
    f.clockwise = item.fillClockwise;
    return f;
}

}  // namespace

// Its own copy of the game font rather than the shared one: its glyph atlases then go with this
// renderer, while the GL context and the texture release list still exist (the shared font is
// a function-local static that can outlive the release list at exit).
UiRenderer::UiRenderer(World& w)
    : world(w), font(Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")), circle(Texture::Circle(128)), ring(Texture::Ring(128, 0.12f)) {
    spans.reserve(16);
    UiSystem& ui = world.GetSystem<UiSystem>();
    if (font) ui.SetTextMeasurer(this);
    // It paints the lists every frame: the UI builds them while it lives.
    ui.AddPainter();
}

UiRenderer::UiRenderer(World& w, Renderer& r) : UiRenderer(w) {
    overlaySubscription = r.OnDrawOverlay.Add([this](Canvas2D& canvas, const Vector2&) { Draw(canvas); });
    worldSubscription = r.OnDrawWorldLayers.Add([this](WorldLayers& layers, const Camera& camera) {
        if (auto* ui = world.FindSystem<UiSystem>()) DrawWorldLists(ui->DrawLists(), camera, layers);
    });
}

UiRenderer::~UiRenderer() {
    auto* ui = world.FindSystem<UiSystem>();
    if (ui && &ui->Measurer() == this) ui->SetTextMeasurer(nullptr);
    if (ui) ui->RemovePainter();
}

float UiRenderer::MeasureWidth(std::string_view line, float fontSize) const {
    if (!font || !(fontSize > 0.0f)) return 0.0f;
    return font->Measure(line, fontSize).x;
}

float UiRenderer::LineHeight(float fontSize) const {
    if (!font || !(fontSize > 0.0f)) return fontSize;
    return font->LineHeight(fontSize);
}

void UiRenderer::WarnUnknown(std::string_view sprite) {
    if (std::find(warnedSprites.begin(), warnedSprites.end(), sprite) != warnedSprites.end()) return;
    warnedSprites.emplace_back(sprite);
    Log::Warning("UI sprite '{}' is not one the renderer makes ({}): drawn as a plain quad", sprite,
                 UiSprites::KnownList());
}

const std::shared_ptr<Texture>& UiRenderer::PaintedTexture(std::string_view sprite, bool greyed) {
    auto& cache = greyed ? greyedPainted : painted;
    for (const auto& [name, texture] : cache)
        if (UiSprites::SameName(name, sprite)) return texture;
    UiSprites::Painted icon = UiSprites::Paint(sprite);
    if (greyed) Image::GreyPixels(icon.rgba);
    cache.emplace_back(std::string(sprite), std::make_shared<Texture>(icon.width, icon.height, std::move(icon.rgba)));
    return cache.back().second;
}

void UiRenderer::Draw(Canvas2D& canvas) {
    // The sticks to draw this frame, each with its canvas, found once.
    sticks.clear();
    world.ForEachObjectOfType<Joystick>([&](Joystick* stick) {
        if (stick->IsShown() && stick->IsActiveAndEnabled()) sticks.push_back({stick, OwningCanvas(*stick), false});
        return true;
    });
    if (auto* ui = world.FindSystem<UiSystem>()) DrawLists(ui->DrawLists(), canvas);
    // Sticks whose canvas was not drawn (or that have none) go on top of everything.
    for (StickToDraw& s : sticks)
        if (!s.drawn) DrawJoystick(canvas, *s.stick);
}

void UiRenderer::WarnUnknownMaterial(std::string_view material) {
    if (std::find(warnedMaterials.begin(), warnedMaterials.end(), material) != warnedMaterials.end()) return;
    warnedMaterials.emplace_back(material);
    Log::Warning("UI material '{}' is not one the renderer knows ({}): drawn with the default look", material,
                 Image::GreyedMaterial);
}

void UiRenderer::DrawQuad(Canvas2D& canvas, const UiDrawItem& source, const Rect& r, float pixelsPerUnit) {
    if (r.width <= 0.0f || r.height <= 0.0f || source.color.a <= 0.0f) return;
    // The greyed look: the same shape in greys, the painted icons from a grey copy of their pixels.
    const bool greyed = source.material == Image::GreyedMaterial;
    if (!greyed && !source.material.empty()) WarnUnknownMaterial(source.material);
    UiDrawItem item = source;
    if (greyed) item.color = Image::GreyedColor(source.color);
    ImageFill fill = ToFill(item);
    switch (ResolveSprite(item.sprite)) {
        case Sprite::Circle:
            canvas.DrawImage(r, circle, item.color, fill);
            break;
        case Sprite::Ring:
            canvas.DrawImage(r, ring, item.color, fill);
            break;
        case Sprite::RoundedPanel:
            // A partly filled panel (a bar) keeps the fill and loses the corners.
            if (fill.method == ImageFill::Method::None)
                canvas.DrawRoundedRect(r, std::min(std::min(r.width, r.height) * 0.5f, 18.0f * pixelsPerUnit), item.color);
            else
                canvas.DrawImage(r, nullptr, item.color, fill);
            break;
        case Sprite::Painted:
            canvas.DrawImage(r, PaintedTexture(item.sprite, greyed), item.color, fill);
            break;
        case Sprite::Unknown:
            WarnUnknown(item.sprite);
            canvas.DrawImage(r, nullptr, item.color, fill);
            break;
        case Sprite::Plain:
            canvas.DrawImage(r, nullptr, item.color, fill);
            break;
    }
}

void UiRenderer::DrawText(Canvas2D& canvas, const UiCanvasDrawList& list, const UiDrawItem& item, const Rect& r,
                          float size, float atlasPixels) {
    if (!font || !(size > 0.0f) || (atlasPixels <= 0.0f && size < 1.0f)) return;
    spans.clear();
    for (uint32_t i = item.runStart; i < item.runStart + item.runCount && i < list.runs.size(); ++i) {
        const UiColorRun& run = list.runs[i];
        if (run.start >= item.text.size()) continue;
        spans.push_back({item.text.substr(run.start, run.length), run.color});
    }
    if (spans.empty()) spans.push_back({item.text, item.color});
    // The block is already placed by the layout: keep the column, start at the block's top.
    int col = static_cast<int>(item.alignment) % 3;
    if (atlasPixels > 0.0f)
        canvas.DrawTextSpansScaled(font.get(), spans, r, size, atlasPixels, static_cast<TextAlign>(col));
    else
        canvas.DrawTextSpans(font.get(), spans, r, size, static_cast<TextAlign>(col));
}

void UiRenderer::DrawLists(const std::vector<UiCanvasDrawList>& lists, Canvas2D& canvas) {
    for (const UiCanvasDrawList& range : lists) {
        if (range.worldSpace) continue;  // drawn in the scene, with depth
        for (const UiDrawItem& item : range.items) {
            if (item.kind == UiDrawItem::Kind::Text)
                DrawText(canvas, range, item, {item.textOrigin.x, item.textOrigin.y - item.textHeight, item.textWidth, item.textHeight},
                         item.fontSize);
            else
                DrawQuad(canvas, item, Bounds(item.corners), range.scaleFactor);
        }
        // A stick is drawn with its own canvas, so a panel on a canvas above covers it.
        for (StickToDraw& s : sticks)
            if (s.canvas == range.canvas) {
                DrawJoystick(canvas, *s.stick);
                s.drawn = true;
            }
    }
}

void UiRenderer::DrawWorldLists(const std::vector<UiCanvasDrawList>& lists, const Camera& camera, WorldLayers& layers) {
    for (const UiCanvasDrawList& range : lists) {
        if (!range.worldSpace || range.items.empty()) continue;
        // How many screen pixels one canvas unit covers here, for text as sharp as it is seen; the
        // atlas sizes go in steps of a half octave so a moving camera does not make a new one each frame.
        auto screen = [&](const Vector4& local) { return camera.WorldToScreenPoint(Vector3(range.worldMatrix * local)); };
        constexpr float Span = 50.0f;  // canvas units sampled each way
        Vector3 o = screen({0.0f, 0.0f, 0.0f, 1.0f}), ox = screen({Span, 0.0f, 0.0f, 1.0f}), oy = screen({0.0f, Span, 0.0f, 1.0f});
        if (!(o.z > camera.nearClipPlane) && !(ox.z > camera.nearClipPlane) && !(oy.z > camera.nearClipPlane))
            continue;  // wholly behind the camera
        float ppu = std::max(Math::Magnitude(Vector2(ox) - Vector2(o)), Math::Magnitude(Vector2(oy) - Vector2(o))) / Span;
        if (!std::isfinite(ppu) || ppu <= 0.0f) ppu = 1.0f;
        Canvas2D& canvas = layers.BeginLayer(range.worldMatrix);
        for (const UiDrawItem& item : range.items) {
            if (item.kind != UiDrawItem::Kind::Text) {
                DrawQuad(canvas, item, Bounds(item.corners), 1.0f);
                continue;
            }
            float onScreen = std::clamp(item.fontSize * ppu, 8.0f, 128.0f);
            float atlas = std::exp2(std::round(std::log2(onScreen) * 2.0f) * 0.5f);
            DrawText(canvas, range, item, {item.textOrigin.x, item.textOrigin.y - item.textHeight, item.textWidth, item.textHeight},
                     item.fontSize, atlas);
        }
        layers.EndLayer();
    }
}

void UiRenderer::DrawJoystick(Canvas2D& canvas, const Joystick& stick) {
    const float r = stick.RadiusPixels();
    const Vector2 base = stick.BasePosition();
    // Semi-transparent so the scene under the thumb stays readable.
    canvas.DrawCircle(base, r, {1.0f, 1.0f, 1.0f, 0.18f});
    canvas.DrawRing(base, r, {1.0f, 1.0f, 1.0f, 0.5f});
    canvas.DrawCircle(stick.HandlePosition(), r * 0.45f, {1.0f, 1.0f, 1.0f, 0.7f});
}

const Canvas* UiRenderer::OwningCanvas(const Joystick& stick) {
    for (const Transform* t = &stick.GetTransform(); t; t = t->Parent())
        if (const Canvas* c = t->GetGameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace Engine
