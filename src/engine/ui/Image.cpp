#include "engine/ui/Image.h"

#include <cmath>

namespace Engine {

void Image::SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0.0f : Math::Clamp01(value); }

}  // namespace Engine
