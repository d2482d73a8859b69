/*
 * Works out how canvas units map to screen pixels and keeps the canvas registered with the
 * UiSystem while it is enabled. CanvasSize divides by ScaleFactor, so the root rectangle times the
 * factor covers the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Canvas::ScaleFactor(Vector2 screenSize) const {
    if (IsWorldSpace()) return 1.0f;
    // Keeps the divisions and logarithms below finite, and the factor above zero for CanvasSize.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    if (matchShorterSide)
        return std::min(screenSize.x, screenSize.y) / std::min(referenceResolution.x, referenceResolution.y);
    float m = Math::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.5f);
    // Blending logarithms treats doubling and halving as equals: ratios 2 and 0.5 at m = 0.5 give
    // 1, where a plain average gives 1.25.
    float logW = std::log2(screenSize.x / referenceResolution.x);
    float logH = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

Vector2 Canvas::CanvasSize(Vector2 screenSize) const {
    if (IsWorldSpace()) {
        auto* rt = GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vector2{100.0f, 100.0f};
    }
    return screenSize / ScaleFactor(screenSize);
}

void Canvas::OnEnable() { GetWorld().GetSystem<UiSystem>().Register(*this); }

void Canvas::OnDisable() {
    if (auto* ui = GetWorld().FindSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace Engine
