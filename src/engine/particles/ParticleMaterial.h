#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;

// The look a particle system gives the particles it emits: a tint over their start colour and a
// sprite for the renderer (none: its round point). Shared between systems (a visitor's emoji set
// hands out one per emoji); set on the system before Play, it dresses what is emitted from then
// on, so particles already in the air keep the look they were born with.
//
//   system->SetSharedMaterial(happy);   // then
//   system->Play();
struct ParticleMaterial {
    std::string name;
    Color color{1.0f};  // multiplies each particle's start colour
    std::shared_ptr<const Texture> sprite;
};

}  // namespace Engine
