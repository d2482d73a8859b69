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
class LayoutGroup;
class RectTransform;
class Selectable;

// Lays out every enabled canvas, routes pointer presses to the top-most control under the
// pointer, and builds the draw lists the renderer consumes.
// Frame: BeginFrame (after Input) lays out and routes this frame's pointer events, so clicks are
// raised before components' Update; Render lays out what the frame changed and builds the draw
// lists when something paints them (a UiRenderer, or autoBuild): a headless run builds none.
// Layout is incremental: each canvas keeps its tree as last walked (objects and their UI
// components), taken again only when objects come, go, switch on or off or gain components; an
// element is laid out again only when it is dirty (see RectTransform) or its parent moved, and a
// label is measured again only when its text or size changed.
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
    void SetTextMeasurer(const TextMeasurer* m) {
        measurer = m ? m : &estimate;
        ++measurerVersion;
    }
    const TextMeasurer& Measurer() const { return *measurer; }
    // Build the draw lists every frame even with no painter (tools that read DrawLists()).
    bool autoBuild = false;
    // A renderer that draws the lists every frame joins while it lives.
    void AddPainter() { ++painters; }
    void RemovePainter() {
        if (painters > 0) --painters;
    }
    bool BuildsDrawLists() const { return autoBuild || painters > 0; }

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
    // A UI component (RectTransform, Graphic, Selectable, LayoutGroup) came or went: every canvas
    // takes its tree again, so none keeps a pointer to a gone one or misses a new one on an object
    // that took a gone one's place. Counted across worlds: it only costs a walk.
    static void NoteComponentsChanged() { ++changes; }
    // Elements laid out by the last layout pass (what a pass with nothing changed keeps at 0).
    size_t LastLayoutCount() const { return laidOutLastPass; }

private:
    struct Element {
        RectTransform* rect;
        Graphic* graphic;
        Selectable* selectable;  // the nearest control on this object or above it in the canvas
    };
    // One object of a canvas tree as last walked, with its UI components.
    struct Node {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        Selectable* selectable = nullptr;
        LayoutGroup* group = nullptr;
        int parent = -1;           // node index; -1 under the canvas object
        size_t components = 0;     // the object's component count when taken
        uint32_t groupStart = 0;   // the group's children in CanvasFrame::groupChildren
        uint32_t groupCount = 0;
        glm::mat3 toTarget{1.0f};  // the node's (or, without a RectTransform, its parent's) space
        UiRect area;
        bool moved = false;        // laid out again in this pass: its children follow
        Selectable* control = nullptr;
    };
    struct CanvasFrame {
        Ref<Canvas> canvas;
        std::vector<Element> elements;  // hierarchy order (back to front)
        std::vector<Node> nodes;        // hierarchy order, the canvas object's children down
        std::vector<RectTransform*> groupChildren;
        size_t rootComponents = 0;
        RectTransform* rootRect = nullptr;
        Graphic* rootGraphic = nullptr;
        Selectable* rootControl = nullptr;
        LayoutGroup* rootGroup = nullptr;
        glm::mat3 rootToTarget{1.0f};
        UiRect rootArea;
        uint64_t takenAt = 0;  // `changes` when the tree was taken
        bool taken = false;
        uint32_t rootGroupCount = 0;  // the root group's children: groupChildren[0 .. count)
    };
    struct Press {
        int pointerId;
        Ref<Selectable> target;
        bool onUi;
        bool released;
    };

    void SortCanvases();
    void LayoutCanvas(CanvasFrame& frame);
    bool TreeMatches(const CanvasFrame& frame) const;
    bool SubtreeMatches(const CanvasFrame& frame, const Transform& t, size_t& next) const;
    void TakeTree(CanvasFrame& frame);
    void TakeNode(CanvasFrame& frame, Transform& t, int parent);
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
    static inline uint64_t changes = 0;
    uint64_t measurerVersion = 1;
    size_t laidOutLastPass = 0;
    int painters = 0;
};

}  // namespace Engine
