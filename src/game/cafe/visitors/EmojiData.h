#pragma once

#include "engine/particles/ParticleMaterial.h"

#include <memory>

namespace Content::Scripts::Cafe::Visitors {

// One emoji a visitor may show after a dish: the look the effect plays with and its relative weight.
struct EmojiData {
    std::shared_ptr<const Engine::ParticleMaterial> emojiMat;
    float chance = 1.0f;  // 0..1, relative to the other entries
};

}  // namespace Content::Scripts::Cafe::Visitors
