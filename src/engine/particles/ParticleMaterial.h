#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {

// The look a particle system gives the particles it emits: a tint over their start colour and a
// shape for the renderer. Shared between systems (a visitor's emoji set hands out one per emoji);
// set on the system before Play, it colours what is emitted from then on, so particles already in
// the air keep the look they were born with.
//
//   system->SetSharedMaterial(happy);   // then
//   system->Play();
struct ParticleMaterial {
    enum class Shape { Disc, Heart, Star };

    std::string name;
    Color color{1.0f};  // multiplies each particle's start colour
    Shape shape = Shape::Disc;
};

}  // namespace Engine
