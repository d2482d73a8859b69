#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

// White pictures for particle looks (ParticleMaterial::sprite), drawn in code with soft edges and
// tinted by the particle's colour. Each is made once and shared.
namespace ParticleSprites {

std::shared_ptr<const Texture> Heart();
std::shared_ptr<const Texture> Star();
// A drop, point up (a tear, a bead of sweat).
std::shared_ptr<const Texture> Drop();
// A smiling face: a disc with the eyes and mouth left clear.
std::shared_ptr<const Texture> Smile();
// By name ("Disc", "Heart", "Star", "Drop", "Smile"); "Disc" and unknown names give none (the
// renderer's round point); `known` tells which.
std::shared_ptr<const Texture> Named(std::string_view name, bool* known = nullptr);

}  // namespace ParticleSprites
}  // namespace Engine
