#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Surface look of a mesh: lit base colour with alpha, an emission colour added on top (the hit
// flash), and whether it blends (the fade-out variant). Colour properties are also reachable by
// name ("_BaseColor", "_Emission", "_Color" as an alias of the base colour) for tweens.
class Material {
public:
    Material() = default;
    explicit Material(const Color& baseColor, bool transparent = false)
        : baseColor(baseColor), transparent(transparent) {}
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    // Blended, drawn after the opaque pass, does not write depth.
    bool transparent = false;
    // No lighting: the base colour is shown as is (water glints, glowing bits).
    bool unlit = false;
    // 0 matte .. 1 shiny: strength of the soft highlight.
    float glossiness = 0.15f;

    // False, with a warning line once per name, for an unknown property; the material is unchanged.
    bool SetColor(std::string_view property, const Color& value);
    // Unknown names give opaque black and false.
    bool GetColor(std::string_view property, Color& out) const;
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
};

}  // namespace Engine
