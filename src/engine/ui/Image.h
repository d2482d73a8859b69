#pragma once

#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class UiFillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

// A sprite (by name, resolved by the renderer) or a plain colour quad, optionally filled
// partially: horizontal and vertical bars, or a radial sweep (timers). An image that stands for
// something out of reach now (a buy button without the money, a locked picture) can be greyed:
// the renderer then draws it, sprite and colour alike, in shades of grey, dimmed.
//
//     buyButtonImage->SetMaterial(std::string(Image::GreyedMaterial));  // ClearMaterial() restores
class Image : public Graphic {
public:
    Image() : Graphic(Kind::Image) {}

    // The material name of the greyed look.
    static constexpr std::string_view GreyedMaterial = "Greyed";
    // How much of its brightness a greyed image keeps.
    static constexpr float GreyedBrightness = 0.7f;
    bool IsGreyed() const;
    // A colour as the greyed look draws it: its luminance (Rec. 709), dimmed, alpha kept.
    static Color GreyedColor(const Color& c);
    // Pixels (RGBA8) as the greyed look draws them, in place.
    static void GreyPixels(std::vector<uint8_t>& rgba);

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
