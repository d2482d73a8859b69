#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {

// Something drawn in a UI tree: a colour, an optional material override (the renderer resolves
// the name; the game uses it for the greyed look of disabled buttons) and whether it catches the
// pointer. An element without a Graphic is never hit.
class Graphic : public Component {
public:
    // What the graphic is, so the layout pass and the draw lists need no type tests.
    enum class Kind : uint8_t { Plain, Image, Text };
    Graphic() = default;
    Kind GraphicKind() const { return kind; }
    void Awake() override;
    void OnDestroy() override;

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    // Empty: the renderer's default UI material.
    std::string material;

    void SetMaterial(std::string name) { material = std::move(name); }
    void ClearMaterial() { material.clear(); }

    // A multiplier set by the owning button (pressed look); the draw colour is color x tint.
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }
    Color DrawColor() const { return color * tint; }

protected:
    explicit Graphic(Kind k) : kind(k) {}

private:
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    Kind kind = Kind::Plain;
};

}  // namespace Engine
