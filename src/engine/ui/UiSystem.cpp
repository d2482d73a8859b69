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

namespace Engine {

UiSystem::UiSystem(World& w) : world(w) {
    // Made now, never from inside a frame hook (a system created mid-hook would upset the loop).
    world.GetSystem<Input>();
    canvases.reserve(16);
    presses.reserve(10);
}

void UiSystem::SetScreenSize(Vector2 size) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    screenSize = size;
}

void UiSystem::Register(Canvas& canvas) {
    for (auto& f : canvases)
        if (f.canvas.Get() == &canvas) return;
    canvas.registration = nextRegistration++;
    canvases.push_back({Ref<Canvas>(&canvas), {}});
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases, [&](const CanvasFrame& f) { return f.canvas.Get() == &canvas || !f.canvas; });
}

void UiSystem::SortCanvases() {
    std::erase_if(canvases, [](const CanvasFrame& f) { return !f.canvas; });
    // Insertion sort: a handful of canvases, nearly always already in order, no allocation.
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const Canvas& a = *canvases[j - 1].canvas.Get();
            const Canvas& b = *canvases[j].canvas.Get();
            bool after = a.sortOrder > b.sortOrder ||
                         (a.sortOrder == b.sortOrder && a.RegistrationIndex() > b.RegistrationIndex());
            if (!after) break;
            std::swap(canvases[j - 1], canvases[j]);
        }
    }
}

void UiSystem::UpdateLayout() {
    SortCanvases();
    for (auto& f : canvases) LayoutCanvas(f);
}

void UiSystem::LayoutCanvas(CanvasFrame& frame) {
    frame.elements.clear();
    Canvas& canvas = *frame.canvas.Get();
    if (!canvas.IsActiveAndEnabled()) return;
    GameObject& root = canvas.GetGameObject();
    glm::mat3 toTarget{1.0f};
    UiRect rootRect;
    Vector2 size = canvas.CanvasSize(screenSize);
    if (canvas.IsWorldSpace()) {
        auto* rt = root.GetComponent<RectTransform>();
        Vector2 pivot = rt ? rt->pivot : Vector2{0.5f};
        rootRect.min = -pivot * size;
        rootRect.max = rootRect.min + size;
    } else {
        float s = canvas.ScaleFactor(screenSize);
        toTarget[0][0] = s;
        toTarget[1][1] = s;
        rootRect = {{0.0f, 0.0f}, size};
    }
    // The canvas object itself is the root rectangle: laid out to cover it exactly.
    auto* rootRt = root.GetComponent<RectTransform>();
    Selectable* control = root.GetComponent<Selectable>();
    if (rootRt) {
        Vector2 keepMin = rootRt->anchorMin, keepMax = rootRt->anchorMax, keepPos = rootRt->anchoredPosition,
                keepSize = rootRt->sizeDelta;
        rootRt->StretchToParent();
        glm::mat3 noScale = toTarget;
        // The root's own scale and rotation belong to the world placement, not to its rectangle.
        rootRt->ApplyLayout(noScale, rootRect, &canvas);
        rootRt->anchorMin = keepMin, rootRt->anchorMax = keepMax, rootRt->anchoredPosition = keepPos,
        rootRt->sizeDelta = keepSize;
    }
    if (auto* g = root.GetComponent<Graphic>(); g && rootRt)
        frame.elements.push_back({rootRt, g, control});
    if (auto* group = root.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange();
    for (Transform* child : root.GetTransform().Children())
        LayoutNode(frame, *child, toTarget, rootRect, control);
}

void UiSystem::LayoutNode(CanvasFrame& frame, Transform& t, const glm::mat3& parentToTarget,
                          const UiRect& parentRect, Selectable* control) {
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    glm::mat3 toTarget = parentToTarget;
    UiRect rect = parentRect;
    auto* rt = go.GetComponent<RectTransform>();
    if (rt) {
        rt->ApplyLayout(parentToTarget, parentRect, frame.canvas.Get());
        toTarget = rt->LocalToTarget();
        rect = rt->Rect();
    }
    if (auto* s = go.GetComponent<Selectable>(); s && s->Enabled()) control = s;
    if (rt) {
        auto* g = go.GetComponent<Graphic>();
        if (g && !g->Enabled()) g = nullptr;
        frame.elements.push_back({rt, g, control});
    }
    if (auto* group = go.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
    for (Transform* child : t.Children()) LayoutNode(frame, *child, toTarget, rect, control);
}

UiSystem::Hit UiSystem::Raycast(Vector2 p) const {
    for (auto f = canvases.rbegin(); f != canvases.rend(); ++f) {
        Canvas* c = f->canvas.Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsWorldSpace()) continue;
        for (auto e = f->elements.rbegin(); e != f->elements.rend(); ++e) {
            if (!e->graphic || !e->graphic->raycastTarget) continue;
            if (e->rect->ContainsTargetPoint(p)) return {e->graphic, e->selectable, c};
        }
    }
    return {};
}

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
    std::erase_if(presses, [](const Press& p) { return p.released; });
    for (const PointerEvent& e : input.PointerEvents()) {
        Press* press = FindPress(e.pointerId);
        switch (e.type) {
            case PointerEvent::Type::Down: {
                Hit hit = Raycast(e.position);
                Selectable* target = hit.selectable && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
                if (press) *press = {e.pointerId, target, hit.graphic != nullptr, false};
                else presses.push_back({e.pointerId, target, hit.graphic != nullptr, false});
                if (target) target->PointerPressed();
                break;
            }
            case PointerEvent::Type::Move:
                if (press && press->target) press->target->PointerHover(Raycast(e.position).selectable == press->target.Get());
                break;
            case PointerEvent::Type::Up:
                if (!press) break;
                press->released = true;
                if (Selectable* s = press->target.Get()) {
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
    if (auto* input = world.FindSystem<Input>(); input && !input->PointerEvents().empty()) RoutePointers(*input);
    else std::erase_if(presses, [](const Press& p) { return p.released; });
}

void UiSystem::Render() {
    if (autoBuild) BuildDrawLists();
}

const std::vector<UiCanvasDrawList>& UiSystem::BuildDrawLists() {
    UpdateLayout();
    size_t used = 0;
    for (const auto& f : canvases) {
        const Canvas* c = f.canvas.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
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
        if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
            item.kind = UiDrawItem::Kind::Quad;
            item.sprite = image->sprite;
            item.fillMethod = image->fillMethod;
            item.fillAmount = image->FillAmount();
            item.fillOrigin = image->fillOrigin;
            item.fillClockwise = image->fillClockwise;
            if (item.fillMethod != UiFillMethod::None && item.fillAmount <= 0.0f) continue;  // nothing shows
            list.items.push_back(item);
        } else if (auto* text = dynamic_cast<const Text*>(e.graphic)) {
            const std::string& visible = text->VisibleText();
            if (visible.empty()) continue;
            item.kind = UiDrawItem::Kind::Text;
            item.text = visible;
            item.alignment = text->alignment;
            // Font size in target units follows the element's vertical scale.
            const glm::mat3& m = e.rect->LocalToTarget();
            float scale = Math::Magnitude(Vector2{m[1][0], m[1][1]});
            item.fontSize = text->fontSize * scale;

            // Measure in the label's own units, then place the block in its rectangle.
            float width = 0.0f;
            int lines = 0;
            std::string_view rest = visible;
            while (true) {
                size_t nl = rest.find('\n');
                width = std::max(width, measurer->MeasureWidth(rest.substr(0, nl), text->fontSize));
                ++lines;
                if (nl == std::string_view::npos) break;
                rest.remove_prefix(nl + 1);
            }
            float lineHeight = measurer->LineHeight(text->fontSize);
            float height = lineHeight + (lines - 1) * lineHeight * text->lineSpacing;
            const UiRect& r = e.rect->Rect();
            int a = static_cast<int>(text->alignment);
            int col = a % 3, row = a / 3;
            float x = col == 0 ? r.min.x : col == 1 ? r.Center().x - width * 0.5f : r.max.x - width;
            float top = row == 0 ? r.max.y : row == 1 ? r.Center().y + height * 0.5f : r.min.y + height;
            item.textOrigin = e.rect->TransformToTarget({x, top});
            item.textWidth = width * Math::Magnitude(Vector2{m[0][0], m[0][1]});
            item.textHeight = height * scale;

            item.runStart = static_cast<uint32_t>(list.runs.size());
            Color base = item.color;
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
