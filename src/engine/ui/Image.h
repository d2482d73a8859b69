#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

enum class UiFillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

// A sprite (by name, resolved by the renderer) or a plain colour quad, optionally filled
// partially: horizontal and vertical bars, or a radial sweep (timers).
class Image : public Graphic {
public:
    Image() : Graphic(Kind::Image) {}

    // Empty: a solid quad of the colour.
    std::string sprite;
    UiFillMethod fillMethod = UiFillMethod::None;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    void SetSprite(std::string name) { sprite = std::move(name); }
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; a value that is not a number reads as 0.
    void SetFillAmount(float value);

private:
    float fillAmount = 1.0f;
};

}  // namespace Engine
