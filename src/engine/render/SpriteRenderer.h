#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

// A flat picture in the world at its object's position: an icon over a head, a glint on the water.
// With faceCamera it is a billboard turned to the camera every frame; otherwise it lies in the
// object's XY plane. Drawn blended after the opaque meshes, with fog.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Texture> texture;  // null draws a plain quad
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 size{1.0f, 1.0f};  // world units, multiplied by the object's scale
    Vector2 pivot{0.5f, 0.5f};
    bool faceCamera = true;
    bool visible = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    int listIndex = -1;
};

}  // namespace Engine
