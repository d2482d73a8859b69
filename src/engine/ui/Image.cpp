/*
 * Computes the greyed look, for single colours and for pixel buffers, with one shared luminance
 * formula, and guards the fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float Luminance(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
}  // namespace

bool Image::IsGreyed() const { return material == GreyedMaterial; }

Color Image::GreyedColor(const Color& c) {
    const float grey = Math::Clamp01(Luminance(c.r, c.g, c.b) * GreyedBrightness);
    return {grey, grey, grey, c.a};
}

void Image::GreyPixels(std::vector<uint8_t>& rgba) {
    // Stops before an incomplete last pixel; alpha is left untouched.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const float grey = Luminance(rgba[i], rgba[i + 1], rgba[i + 2]) * GreyedBrightness;
        // Adding 0.5 makes the truncating cast round: 70.6 becomes 71.
        const auto v = static_cast<uint8_t>(std::clamp(grey + 0.5f, 0.0f, 255.0f));
        rgba[i] = rgba[i + 1] = rgba[i + 2] = v;
    }
}

void Image::SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0.0f : Math::Clamp01(value); }

}  // namespace Engine
