#include "engine/render/UiRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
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

enum class Sprite : uint8_t { Plain, Circle, Ring, RoundedPanel, Unknown };

Sprite ResolveSprite(std::string_view name) {
    if (name.empty()) return Sprite::Plain;
    if (UiSprites::SameName(name, UiSprites::Circle)) return Sprite::Circle;
    if (UiSprites::SameName(name, UiSprites::Ring)) return Sprite::Ring;
    if (UiSprites::SameName(name, UiSprites::RoundedPanel)) return Sprite::RoundedPanel;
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

void UiRenderer::Draw(Canvas2D& canvas) {
    if (auto* ui = world.FindSystem<UiSystem>()) DrawLists(ui->DrawLists(), Camera::Main(), canvas);
    DrawJoysticks(canvas);
}

void UiRenderer::DrawQuad(Canvas2D& canvas, const UiDrawItem& item, const Rect& r, float pixelsPerUnit) {
    if (r.width <= 0.0f || r.height <= 0.0f || item.color.a <= 0.0f) return;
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
                          float size) {
    if (!font || size < 1.0f) return;
    spans.clear();
    for (uint32_t i = item.runStart; i < item.runStart + item.runCount && i < list.runs.size(); ++i) {
        const UiColorRun& run = list.runs[i];
        if (run.start >= item.text.size()) continue;
        spans.push_back({item.text.substr(run.start, run.length), run.color});
    }
    if (spans.empty()) spans.push_back({item.text, item.color});
    // The block is already placed by the layout: keep the column, start at the block's top.
    int col = static_cast<int>(item.alignment) % 3;
    canvas.DrawTextSpans(font.get(), spans, r, size, static_cast<TextAlign>(col));
}

void UiRenderer::DrawLists(const std::vector<UiCanvasDrawList>& lists, const Camera* camera, Canvas2D& canvas) {
    for (const UiCanvasDrawList& range : lists) {
        if (range.worldSpace && !camera) continue;
        for (const UiDrawItem& item : range.items) {
            const bool isText = item.kind == UiDrawItem::Kind::Text;
            std::array<Vector2, 4> screen = item.corners;
            float pixelsPerUnit = range.worldSpace ? 1.0f : range.scaleFactor;
            Vector2 textOrigin = item.textOrigin;
            float textScale = 1.0f;  // screen-space items are in pixels already
            if (range.worldSpace) {
                bool behind = false;
                for (size_t i = 0; i < 4; ++i) {
                    Vector4 w = range.worldMatrix * Vector4(item.corners[i], 0.0f, 1.0f);
                    Vector3 s = camera->WorldToScreenPoint(Vector3(w));
                    behind |= !(s.z > camera->nearClipPlane);
                    screen[i] = {s.x, s.y};
                }
                if (behind) continue;  // behind the camera (or cut by the near plane): not drawn at all
                float unitHeight = Math::Magnitude(item.corners[3] - item.corners[0]);
                float pixelHeight = Math::Magnitude(screen[3] - screen[0]);
                pixelsPerUnit = textScale = unitHeight > 0.0f ? pixelHeight / unitHeight : 0.0f;
                if (isText) {
                    Vector4 w = range.worldMatrix * Vector4(item.textOrigin, 0.0f, 1.0f);
                    Vector3 s = camera->WorldToScreenPoint(Vector3(w));
                    textOrigin = {s.x, s.y};
                }
            }
            if (!isText) {
                DrawQuad(canvas, item, Bounds(screen), pixelsPerUnit);
            } else {
                float width = item.textWidth * textScale, height = item.textHeight * textScale;
                DrawText(canvas, range, item, {textOrigin.x, textOrigin.y - height, width, height}, item.fontSize * textScale);
            }
        }
    }
}

void UiRenderer::DrawJoysticks(Canvas2D& canvas) {
    world.ForEachObjectOfType<Joystick>([&](Joystick* stick) {
        if (!stick->IsShown() || !stick->IsActiveAndEnabled()) return true;
        float r = stick->RadiusPixels();
        Vector2 base = stick->BasePosition();
        // Semi-transparent so the scene under the thumb stays readable.
        canvas.DrawCircle(base, r, {1.0f, 1.0f, 1.0f, 0.18f});
        canvas.DrawRing(base, r, {1.0f, 1.0f, 1.0f, 0.5f});
        canvas.DrawCircle(stick->HandlePosition(), r * 0.45f, {1.0f, 1.0f, 1.0f, 0.7f});
        return true;
    });
}

}  // namespace Engine
