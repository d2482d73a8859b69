#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Input;
class RectTransform;
class Selectable;

// Lays out every enabled canvas, routes pointer presses to the top-most control under the
// pointer, and builds the draw lists the renderer consumes.
// Frame: BeginFrame (after Input) lays out and routes this frame's pointer events, so clicks are
// raised before components' Update; Render builds the draw lists (when autoBuild is on).
// World-space canvases are laid out and drawn but take no pointer input.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);
    int Order() const override { return -900; }
    void BeginFrame() override;
    void Render() override;

    // Screen size in pixels; the renderer keeps it in step with the window. Default 720 x 1280.
    void SetScreenSize(Vector2 size);
    Vector2 ScreenSize() const { return screenSize; }
    // Null restores the headless estimate. The measurer must outlive its use.
    void SetTextMeasurer(const TextMeasurer* m) { measurer = m ? m : &estimate; }
    const TextMeasurer& Measurer() const { return *measurer; }
    bool autoBuild = true;

    // On demand.
    void UpdateLayout();
    const std::vector<UiCanvasDrawList>& BuildDrawLists();
    // Canvases back to front, as last built.
    const std::vector<UiCanvasDrawList>& DrawLists() const { return drawLists; }

    struct Hit {
        Graphic* graphic = nullptr;      // the top-most raycast target under the point
        Selectable* selectable = nullptr;  // the control it belongs to, if any
        Canvas* canvas = nullptr;
    };
    // Against the last layout; screen pixels.
    Hit Raycast(Vector2 screenPoint) const;
    bool IsPointerOverUi(Vector2 screenPoint) const { return Raycast(screenPoint).graphic != nullptr; }
    // This pointer's current (or just released) press landed on a UI raycast target.
    bool PressStartedOnUi(int pointerId) const;

    // Canvases join and leave as they are enabled and disabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    size_t CanvasCount() const { return canvases.size(); }

private:
    struct Element {
        RectTransform* rect;
        Graphic* graphic;
        Selectable* selectable;  // the nearest control on this object or above it in the canvas
    };
    struct CanvasFrame {
        Ref<Canvas> canvas;
        std::vector<Element> elements;  // hierarchy order (back to front)
    };
    struct Press {
        int pointerId;
        Ref<Selectable> target;
        bool onUi;
        bool released;
    };

    void SortCanvases();
    void LayoutCanvas(CanvasFrame& frame);
    void LayoutNode(CanvasFrame& frame, Transform& t, const glm::mat3& parentToTarget, const UiRect& parentRect,
                    Selectable* control);
    void RoutePointers(const Input& input);
    Press* FindPress(int pointerId);
    void AppendItems(UiCanvasDrawList& list, const CanvasFrame& frame) const;

    World& world;
    Vector2 screenSize{720.0f, 1280.0f};
    EstimateTextMeasurer estimate;
    const TextMeasurer* measurer = &estimate;
    std::vector<CanvasFrame> canvases;  // sorted back to front after layout
    std::vector<Press> presses;
    std::vector<UiCanvasDrawList> drawLists;
    uint64_t nextRegistration = 1;
};

}  // namespace Engine
