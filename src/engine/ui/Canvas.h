#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// The root of a UI tree. Screen-space canvases cover the screen, scaled from a reference
// resolution; world-space canvases (bars and popups over characters) sit in the scene with a
// size in canvas units (their RectTransform's sizeDelta, else 100 x 100) that the object's
// transform maps into the world. Enabling and disabling the component shows and hides the screen.
// A canvas inside another canvas is laid out as a plain element of the outer one.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    // Higher draws on top and receives the pointer first.
    int sortOrder = 0;
    Vector2 referenceResolution{720.0f, 1280.0f};
    // 0 scales with the width, 1 with the height, between blends them (logarithmically).
    float matchWidthOrHeight = 0.5f;
    // Scales the shorter side of the screen to the shorter side of the reference instead, whichever
    // way the screen is turned: a portrait layout keeps its size on a landscape screen, where
    // matching the (now long) width would blow it up by the aspect ratio. matchWidthOrHeight is
    // then unused.
    bool matchShorterSide = false;

    // Canvas units to screen pixels for a screen of this size; 1 for world-space canvases.
    float ScaleFactor(Vector2 screenSize) const;
    // Size of the root rectangle in canvas units.
    Vector2 CanvasSize(Vector2 screenSize) const;
    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
    // Order in which canvases were registered, breaking sort-order ties (later is on top).
    uint64_t RegistrationIndex() const { return registration; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    uint64_t registration = 0;
};

}  // namespace Engine
