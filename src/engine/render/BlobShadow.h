#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A soft dark disc on the ground under its object: the cheap shadow that keeps characters, props,
// piles and food standing on the floor instead of floating over it. The ground is the scene's
// shadow plane (RenderSettings::shadowGroundHeight); the disc fades as its object rises above it
// and is not drawn for objects below it. Casters standing on almost the same spot (a stack of
// plates, a pile of coins) share one disc, so a pile is not darker than a single coin.
//   go->AddComponent<BlobShadow>()->radius = 0.4f;
class BlobShadow : public Component {
public:
    BlobShadow() = default;
    explicit BlobShadow(float radius) : radius(radius) {}

    float radius = 0.4f;    // metres, at the ground
    float strength = 1.0f;  // times the scene's shadow strength

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    int listIndex = -1;
};

}  // namespace Engine
