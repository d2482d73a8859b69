/*
 * Keeps a flat copy of each canvas's object tree, lays it out from the root down, and serves hit
 * tests and draw lists from the result. A layout pass sorts the canvases, compares each copy with
 * the live objects, walks the tree again on a mismatch, and fills a list of elements in hierarchy
 * order. Raycast reads that list backwards to find the top-most hit, while AppendItems reads it
 * forwards so later items paint over earlier ones. Both see only the last layout, so BeginFrame
 * lays out before routing pointers and BuildDrawLists before reading elements.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

UiSystem::UiSystem(World& w) : world(w) {
    // Made now, never from inside a frame hook (a system created mid-hook would upset the loop).
    world.GetSystem<Input>();
    canvases.reserve(16);
    presses.reserve(10);
}

void UiSystem::SetScreenSize(Vector2 size) {
    // The negated comparison also refuses NaN, which fails every ordering test; infinity passes it
    // and needs isfinite. A refused size leaves the previous one in force.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    screenSize = size;
}

void UiSystem::Register(Canvas& canvas) {
    // Registering twice changes nothing, so a canvas keeps its place among those of equal sort
    // order.
    for (auto& f : canvases)
        if (f.canvas.Get() == &canvas) return;
    // The counter only grows, so a canvas that leaves and joins again gets a higher number than
    // those that stayed.
    canvas.registration = nextRegistration++;
    CanvasFrame frame;
    frame.canvas = Ref<Canvas>(&canvas);
    canvases.push_back(std::move(frame));
}

void UiSystem::Unregister(Canvas& canvas) {
    // Entries whose reference has become empty are swept out in the same pass.
    std::erase_if(canvases, [&](const CanvasFrame& f) { return f.canvas.Get() == &canvas || !f.canvas; });
}

void UiSystem::SortCanvases() {
    // Empty references must go first: the comparisons below dereference both canvases without a
    // check.
    std::erase_if(canvases, [](const CanvasFrame& f) { return !f.canvas; });
    // Insertion sort: a handful of canvases, nearly always already in order, no allocation.
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const Canvas& a = *canvases[j - 1].canvas.Get();
            const Canvas& b = *canvases[j].canvas.Get();
            // With sort orders 0, 5, 0 registered in that order, the third canvas swaps once past
            // the 5, then stops behind the first, whose registration is lower.
            bool after = a.sortOrder > b.sortOrder ||
                         (a.sortOrder == b.sortOrder && a.RegistrationIndex() > b.RegistrationIndex());
            if (!after) break;
            std::swap(canvases[j - 1], canvases[j]);
        }
    }
}

void UiSystem::UpdateLayout() {
    SortCanvases();
    // Reset once for the whole pass; LayoutCanvas adds to it, so the count spans all canvases.
    laidOutLastPass = 0;
    for (auto& f : canvases) LayoutCanvas(f);
}

// Walks the live tree in the same parent-first order as TakeNode, comparing each object with the
// node at the cursor. The cursor is shared by the whole recursion, so after a subtree it stands at
// the next sibling's node.
bool UiSystem::SubtreeMatches(const CanvasFrame& frame, const Transform& t, size_t& next) const {
    for (const Transform* child : t.Children()) {
        const GameObject& go = child->GetGameObject();
        // Must skip exactly what TakeNode skips, or the cursor would drift and the tree would be
        // taken again on every pass.
        if (!go.ActiveInHierarchy() || go.IsDestroying()) continue;
        if (next >= frame.nodes.size()) return false;
        const Node& n = frame.nodes[next++];
        if (n.transform != child || n.components != go.Components().size()) return false;
        if (!SubtreeMatches(frame, *child, next)) return false;
    }
    return true;
}

bool UiSystem::TreeMatches(const CanvasFrame& frame) const {
    // The cheap tests come first; the walk runs only when no UI component has come or gone since
    // the tree was taken.
    if (!frame.taken || frame.takenAt != changes) return false;
    const GameObject& root = frame.canvas->GetGameObject();
    if (root.Components().size() != frame.rootComponents) return false;
    size_t next = 0;
    // The walk alone misses objects lost from the end: with 5 nodes stored and the last one now
    // inactive, it matches 4 and succeeds, and only 4 != 5 reveals the change.
    return SubtreeMatches(frame, root.GetTransform(), next) && next == frame.nodes.size();
}

void UiSystem::TakeNode(CanvasFrame& frame, Transform& t, int parent) {
    GameObject& go = t.GetGameObject();
    // Returning here leaves out the whole subtree, not just this object.
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    const int index = static_cast<int>(frame.nodes.size());
    // This reference holds only until the recursion below, where another emplace_back may move the
    // vector. Every field is therefore set before the children are visited, and they get their
    // parent as an index instead of a pointer.
    Node& n = frame.nodes.emplace_back();
    n.transform = &t;
    n.rect = go.GetComponent<RectTransform>();
    n.graphic = go.GetComponent<Graphic>();
    n.selectable = go.GetComponent<Selectable>();
    n.group = go.GetComponent<LayoutGroup>();
    n.parent = parent;
    n.components = go.Components().size();
    for (Transform* child : t.Children()) TakeNode(frame, *child, index);
}

void UiSystem::TakeTree(CanvasFrame& frame) {
    GameObject& root = frame.canvas->GetGameObject();
    frame.nodes.clear();
    frame.groupChildren.clear();
    frame.rootComponents = root.Components().size();
    frame.rootRect = root.GetComponent<RectTransform>();
    frame.rootGraphic = root.GetComponent<Graphic>();
    frame.rootControl = root.GetComponent<Selectable>();
    frame.rootGroup = root.GetComponent<LayoutGroup>();
    for (Transform* child : root.GetTransform().Children()) TakeNode(frame, *child, -1);
    // Each group's children with a RectTransform, in order, one run per group (the root's first).
    auto collect = [&](int parent, uint32_t& start, uint32_t& count) {
        // Kept as an offset, since the vector may still move while later groups add their runs.
        start = static_cast<uint32_t>(frame.groupChildren.size());
        // Only direct children count. A child without a RectTransform is left out, and its own
        // children do not take its place.
        for (const Node& n : frame.nodes)
            if (n.parent == parent && n.rect) frame.groupChildren.push_back(n.rect);
        count = static_cast<uint32_t>(frame.groupChildren.size()) - start;
    };
    // The root is collected while groupChildren is still empty, so its run starts at 0;
    // LayoutCanvas relies on that and passes 0 itself.
    uint32_t rootStart = 0;
    frame.rootGroupCount = 0;
    if (frame.rootGroup) collect(-1, rootStart, frame.rootGroupCount);
    for (size_t i = 0; i < frame.nodes.size(); ++i)
        if (frame.nodes[i].group) collect(static_cast<int>(i), frame.nodes[i].groupStart, frame.nodes[i].groupCount);
    frame.takenAt = changes;
    frame.taken = true;
}

void UiSystem::LayoutCanvas(CanvasFrame& frame) {
    // Emptied before the enabled test, so a disabled canvas leaves no old elements behind.
    frame.elements.clear();
    Canvas& canvas = *frame.canvas.Get();
    if (!canvas.IsActiveAndEnabled()) return;
    const bool retaken = !TreeMatches(frame);
    if (retaken) TakeTree(frame);
    glm::mat3 toTarget{1.0f};
    UiRect rootRect;
    Vector2 size = canvas.CanvasSize(screenSize);
    if (canvas.IsWorldSpace()) {
        RectTransform* rt = frame.rootRect;
        // World canvases are laid out around their pivot in their own units: a size of 200 x 100
        // with pivot 0.5 gives a rectangle from (-100, -50) to (100, 50).
        Vector2 pivot = rt ? rt->pivot : Vector2{0.5f};
        rootRect.min = -pivot * size;
        rootRect.max = rootRect.min + size;
    } else {
        // Screen canvases are laid out in canvas units and scaled to pixels by the matrix: with a
        // factor of 2, point (10, 20) lands on pixel (20, 40).
        float s = canvas.ScaleFactor(screenSize);
        toTarget[0][0] = s;
        toTarget[1][1] = s;
        rootRect = {{0.0f, 0.0f}, size};
    }
    // The canvas object itself is the root rectangle: laid out to cover it exactly.
    RectTransform* rootRt = frame.rootRect;
    Selectable* control = frame.rootControl;
    if (rootRt) {
        // The root's own anchors, position and size are borrowed for one layout call and put back
        // afterwards, so covering the canvas does not alter the values set on the component.
        Vector2 keepMin = rootRt->anchorMin, keepMax = rootRt->anchorMax, keepPos = rootRt->anchoredPosition,
                keepSize = rootRt->sizeDelta;
        rootRt->StretchToParent();
        glm::mat3 noScale = toTarget;
        // The root's own scale and rotation belong to the world placement, not to its rectangle.
        rootRt->ApplyLayout(noScale, rootRect, &canvas);
        rootRt->anchorMin = keepMin, rootRt->anchorMax = keepMax, rootRt->anchoredPosition = keepPos,
        rootRt->sizeDelta = keepSize;
    }
    // The children hang from the canvas's own rectangle: when it moves, everything follows.
    const bool rootMoved = retaken || toTarget != frame.rootToTarget || rootRect.min != frame.rootArea.min ||
                           rootRect.max != frame.rootArea.max;
    // Stored only after the comparison above, which needs the previous pass's values. A tree just
    // taken counts as moved because its new nodes hold no usable matrix or area yet.
    frame.rootToTarget = toTarget;
    frame.rootArea = rootRect;
    // Added first, so the root's graphic paints behind its children and is the last of them to be
    // hit.
    if (frame.rootGraphic && rootRt) frame.elements.push_back({rootRt, frame.rootGraphic, control});
    auto childRun = [&](uint32_t start, uint32_t count) {
        return std::span<RectTransform* const>(frame.groupChildren.data() + start, count);
    };
    // Here and at the end of the loop, Arrange runs before the loop reaches the group's children,
    // so whatever it changes on them is read in this same pass.
    if (LayoutGroup* group = frame.rootGroup; group && group->IsActiveAndEnabled())
        group->Arrange(childRun(0, frame.rootGroupCount));
    // Parents stand before their children in nodes, so one forward loop is enough: the parent's
    // matrix, area, moved flag and control are already those of this pass.
    for (Node& n : frame.nodes) {
        const Node* parent = n.parent >= 0 ? &frame.nodes[static_cast<size_t>(n.parent)] : nullptr;
        const glm::mat3& parentToTarget = parent ? parent->toTarget : frame.rootToTarget;
        const UiRect& parentRect = parent ? parent->area : frame.rootArea;
        const bool parentMoved = parent ? parent->moved : rootMoved;
        Selectable* nearest = parent ? parent->control : control;
        if (RectTransform* rt = n.rect) {
            n.moved = parentMoved || rt->IsLayoutDirty(&canvas);
            if (n.moved) {
                rt->ApplyLayout(parentToTarget, parentRect, &canvas);
                ++laidOutLastPass;
            }
            // Read back even when the element was not laid out again, because its children may be
            // dirty on their own and need these values.
            n.toTarget = rt->LocalToTarget();
            n.area = rt->Rect();
        } else {
            // An object without a RectTransform is transparent to layout: its children are placed
            // as if they hung from its parent.
            n.moved = parentMoved;
            n.toTarget = parentToTarget;
            n.area = parentRect;
        }
        // A disabled control is passed over in favour of the one above it. A label without a
        // control of its own under an enabled button gets the button, so a press on the text
        // reaches it.
        n.control = n.selectable && n.selectable->Enabled() ? n.selectable : nearest;
        if (n.rect) {
            Graphic* g = n.graphic && n.graphic->Enabled() ? n.graphic : nullptr;
            frame.elements.push_back({n.rect, g, n.control});
        }
        if (n.group && n.group->Enabled()) n.group->Arrange(childRun(n.groupStart, n.groupCount));
    }
}

UiSystem::Hit UiSystem::Raycast(Vector2 p) const {
    for (auto f = canvases.rbegin(); f != canvases.rend(); ++f) {
        Canvas* c = f->canvas.Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsWorldSpace()) continue;
        for (auto e = f->elements.rbegin(); e != f->elements.rend(); ++e) {
            // Elements that are not raycast targets let the point through to whatever lies
            // beneath.
            if (!e->graphic || !e->graphic->raycastTarget) continue;
            // The first hit ends the search even if it belongs to no control, so a plain panel in
            // front of a button blocks it.
            if (e->rect->ContainsTargetPoint(p)) return {e->graphic, e->selectable, c};
        }
    }
    return {};
}

// The result points into presses, so it must not be kept across a push_back or erase;
// RoutePointers looks it up afresh for each event.
UiSystem::Press* UiSystem::FindPress(int pointerId) {
    for (auto& p : presses)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

bool UiSystem::PressStartedOnUi(int pointerId) const {
    for (auto& p : presses)
        if (p.pointerId == pointerId) return p.onUi;
    return false;
}

void UiSystem::RoutePointers(const Input& input) {
    // A released press stays in the list until the next frame's routing, so code running later in
    // the frame of its Up can still ask PressStartedOnUi.
    std::erase_if(presses, [](const Press& p) { return p.released; });
    for (const PointerEvent& e : input.PointerEvents()) {
        Press* press = FindPress(e.pointerId);
        switch (e.type) {
            case PointerEvent::Type::Down: {
                Hit hit = Raycast(e.position);
                // A control that is not interactable gets no callbacks, yet the press still counts
                // as being on the UI because onUi depends on the graphic alone.
                Selectable* target = hit.selectable && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
                // Overwriting keeps one entry per pointer, also when a pointer goes down, up and
                // down again within one frame.
                if (press) *press = {e.pointerId, target, hit.graphic != nullptr, false};
                else presses.push_back({e.pointerId, target, hit.graphic != nullptr, false});
                if (target) target->PointerPressed();
                break;
            }
            case PointerEvent::Type::Move:
                // Hover is true only while the pressed control is still the top-most one: dragging
                // off it, or under something in front, reports false.
                if (press && press->target) press->target->PointerHover(Raycast(e.position).selectable == press->target.Get());
                break;
            case PointerEvent::Type::Up:
                if (!press) break;
                press->released = true;
                if (Selectable* s = press->target.Get()) {
                    // Cleared before the handler runs, so a later Move of this pointer in the same
                    // frame no longer reaches the control, while onUi stays readable.
                    press->target.Reset();
                    // The handler may change the tree; nothing after this reads it.
                    s->PointerReleased(Raycast(e.position).selectable == s);
                }
                break;
        }
    }
}

void UiSystem::BeginFrame() {
    UpdateLayout();
    // RoutePointers drops released presses itself; a frame without events has to do it here, or a
    // finished press would go on being reported.
    if (auto* input = world.FindSystem<Input>(); input && !input->PointerEvents().empty()) RoutePointers(*input);
    else std::erase_if(presses, [](const Press& p) { return p.released; });
}

void UiSystem::Render() {
    // What this frame's updates changed is laid out now, once; lists only for someone who paints.
    if (BuildsDrawLists()) BuildDrawLists();
    else UpdateLayout();
}

const std::vector<UiCanvasDrawList>& UiSystem::BuildDrawLists() {
    UpdateLayout();
    size_t used = 0;
    for (const auto& f : canvases) {
        const Canvas* c = f.canvas.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // Entries from the last build are refilled in place, so their item and run vectors are
        // reused.
        if (used == drawLists.size()) drawLists.emplace_back();
        UiCanvasDrawList& list = drawLists[used++];
        list.canvas = c;
        list.sortOrder = c->sortOrder;
        list.worldSpace = c->IsWorldSpace();
        list.worldMatrix = list.worldSpace ? c->GetTransform().LocalToWorldMatrix() : Matrix4{1.0f};
        list.scaleFactor = c->ScaleFactor(screenSize);
        list.items.clear();
        list.runs.clear();
        AppendItems(list, f);
    }
    // Lists of canvases that went away keep their capacity for later frames.
    for (size_t i = used; i < drawLists.size(); ++i) {
        drawLists[i].items.clear();
        drawLists[i].runs.clear();
    }
    drawLists.resize(used);
    return drawLists;
}

void UiSystem::AppendItems(UiCanvasDrawList& list, const CanvasFrame& frame) const {
    for (const Element& e : frame.elements) {
        if (!e.graphic) continue;
        UiDrawItem item;
        item.corners = e.rect->TargetCorners();
        item.color = e.graphic->DrawColor();
        item.material = e.graphic->material;
        item.source = &e.graphic->GetGameObject();
        if (e.graphic->GraphicKind() == Graphic::Kind::Image) {
            // The cast is unchecked and rests on GraphicKind matching the real class, as does the
            // one for Text below.
            const auto* image = static_cast<const Image*>(e.graphic);
            item.kind = UiDrawItem::Kind::Quad;
            item.sprite = image->sprite;
            item.fillMethod = image->fillMethod;
            item.fillAmount = image->FillAmount();
            item.fillOrigin = image->fillOrigin;
            item.fillClockwise = image->fillClockwise;
            if (item.fillMethod != UiFillMethod::None && item.fillAmount <= 0.0f) continue;  // nothing shows
            list.items.push_back(item);
        } else if (e.graphic->GraphicKind() == Graphic::Kind::Text) {
            const auto* text = static_cast<const Text*>(e.graphic);
            const std::string& visible = text->VisibleText();
            if (visible.empty()) continue;
            item.kind = UiDrawItem::Kind::Text;
            item.text = visible;
            item.alignment = text->alignment;
            // Font size in target units follows the element's vertical scale.
            const glm::mat3& m = e.rect->LocalToTarget();
            // Column 1 is where the local y axis ends up, so its length is the vertical scale
            // whatever the rotation: (0, 2) and (-2, 0) both turn size 20 into 40.
            float scale = Math::Magnitude(Vector2{m[1][0], m[1][1]});
            item.fontSize = text->fontSize * scale;

            // Measure in the label's own units, then place the block in its rectangle.
            const Text::Block block = text->MeasureBlock(*measurer, measurerVersion);
            const float width = block.width;
            const int lines = block.lines;
            const float lineHeight = block.lineHeight;
            // The first line counts in full and each further one is stretched by the spacing: 3
            // lines of 10 at 1.2 give 10 + 2 * 12 = 34.
            float height = lineHeight + (lines - 1) * lineHeight * text->lineSpacing;
            const UiRect& r = e.rect->Rect();
            int a = static_cast<int>(text->alignment);
            // The alignment values are read as a 3 x 3 grid, row by row from the top left: 5 gives
            // column 2, row 1, the right edge at middle height. Reordering the enum would break
            // this.
            int col = a % 3, row = a / 3;
            float x = col == 0 ? r.min.x : col == 1 ? r.Center().x - width * 0.5f : r.max.x - width;
            // The y axis points up here, so the top row uses max.y and the bottom row adds the
            // height to min.y.
            float top = row == 0 ? r.max.y : row == 1 ? r.Center().y + height * 0.5f : r.min.y + height;
            item.textOrigin = e.rect->TransformToTarget({x, top});
            item.textWidth = width * Math::Magnitude(Vector2{m[0][0], m[0][1]});
            item.textHeight = height * scale;

            // All labels of a canvas share one run list, and each item remembers its own slice of
            // it.
            item.runStart = static_cast<uint32_t>(list.runs.size());
            Color base = item.color;
            // Tagged runs bring their own colour and are multiplied by the tint; the others take
            // the item's finished colour as it is.
            for (const ColorRun& run : text->Runs())
                list.runs.push_back({run.start, run.length, run.tagged ? run.color * e.graphic->Tint() : base});
            item.runCount = static_cast<uint32_t>(list.runs.size()) - item.runStart;
            list.items.push_back(item);
        } else {
            list.items.push_back(item);
        }
    }
}

}  // namespace Engine
