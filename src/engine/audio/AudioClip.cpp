#include "engine/audio/AudioClip.h"

#include <cmath>

namespace Engine {

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace Engine
