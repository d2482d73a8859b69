/*
 * Draws the depth bar from a UI layout: a track with one mark for the diver and one for each cave.
 * Awake builds the bar, keeps it hidden and picks out the objects the other methods work on, so it
 * has to run before them. CalculateInit then makes the cave marks from a node of the layout, and
 * UpdateProgressBar moves the diver's mark; both turn a fraction into a place on the track through
 * PlaceAt.
 */
#include "game/sea/level/UiDepthProgressView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace Content::Scripts::Sea::Level {

namespace {

// Depth-first search: a node is tested before its children, and the first match wins. The result
// points into the given vectors, so it holds only while they stay unchanged.
const Engine::UiLayoutNode* FindNode(const std::vector<Engine::UiLayoutNode>& nodes, std::string_view name) {
    for (const Engine::UiLayoutNode& node : nodes) {
        if (node.name == name) return &node;
        if (const Engine::UiLayoutNode* inner = FindNode(node.children, name)) return inner;
    }
    return nullptr;
}

}  // namespace

UiDepthProgressView::UiDepthProgressView(Engine::UiLayout l) : layout(std::move(l)) {}

void UiDepthProgressView::Awake() {
    Engine::UiView view = Engine::UiBuilder::Build(layout, GetGameObject().GetTransform());
    bar = Engine::Ref<Engine::GameObject>(view.Object("DepthBar"));
    track = Engine::Ref<Engine::GameObject>(view.Object("DepthBar/Track"));
    diver = Engine::Ref<Engine::GameObject>(view.Object("DepthBar/Track/Diver"));
    // Points into this component's own layout, which must not change while marks are still to be
    // built from it.
    caveLook = FindNode(layout.nodes, "CaveMark");
    // The mark built along with the layout is only a sample; the visible ones are made per cave in
    // CalculateInit.
    if (Engine::GameObject* look = view.Object("DepthBar/Track/CaveMark")) look->SetActive(false);
    // Shown once the level has placed its marks.
    if (Engine::GameObject* b = bar.Get()) b->SetActive(false);
}

void UiDepthProgressView::PlaceAt(Engine::RectTransform& mark, float value) {
    // Fractions run down the track: 0 at its top edge, 1 at its bottom edge.
    const float y = 1.0f - std::clamp(value, 0.0f, 1.0f);
    // Equal anchors pin the mark to one height instead of stretching it: a fraction of 0.25 gives
    // 0.75, a quarter of the way down.
    mark.anchorMin.y = y;
    mark.anchorMax.y = y;
    mark.anchoredPosition.y = 0.0f;
}

void UiDepthProgressView::CalculateInit(const std::vector<float>& values) {
    // A repeated call replaces the earlier marks rather than adding to them.
    for (auto& mark : caveMarks)
        if (Engine::GameObject* go = mark.Get()) GetWorld().Destroy(go);
    caveMarks.clear();
    caveValues = values;
    Engine::GameObject* parent = track.Get();
    if (!parent || !caveLook) {
        if (!values.empty()) Engine::Log::Error("UiDepthProgressView: its layout has no cave mark; caves are not shown");
        return;
    }
    for (float value : values) {
        Engine::GameObject* mark = Engine::UiBuilder::BuildNode(*caveLook, parent->GetTransform());
        mark->SetActive(true);
        if (auto* rect = mark->GetComponent<Engine::RectTransform>()) PlaceAt(*rect, value);
        caveMarks.emplace_back(mark);
    }
    // The diver's mark draws over the caves.
    if (Engine::GameObject* d = diver.Get()) d->GetTransform().SetAsLastSibling();
}

void UiDepthProgressView::UpdateProgressBar(float value) {
    diverValue = std::clamp(value, 0.0f, 1.0f);
    if (Engine::GameObject* d = diver.Get())
        if (auto* rect = d->GetComponent<Engine::RectTransform>()) PlaceAt(*rect, diverValue);
}

void UiDepthProgressView::EnableProgressBar(bool value) {
    if (Engine::GameObject* b = bar.Get()) b->SetActive(value);
}

bool UiDepthProgressView::IsShown() const {
    Engine::GameObject* b = bar.Get();
    return b && b->ActiveInHierarchy();
}

// Counts the marks whose objects can still be reached, which may be fewer than the values given.
size_t UiDepthProgressView::CaveMarkCount() const {
    return static_cast<size_t>(std::count_if(caveMarks.begin(), caveMarks.end(), [](const auto& m) { return m.Get(); }));
}

Engine::RectTransform* UiDepthProgressView::DiverMark() const {
    Engine::GameObject* d = diver.Get();
    return d ? d->GetComponent<Engine::RectTransform>() : nullptr;
}

std::vector<Engine::RectTransform*> UiDepthProgressView::CaveMarks() const {
    std::vector<Engine::RectTransform*> marks;
    // Marks whose object is gone are skipped, but an object without a RectTransform adds a null
    // entry.
    for (const auto& mark : caveMarks)
        if (Engine::GameObject* go = mark.Get()) marks.push_back(go->GetComponent<Engine::RectTransform>());
    return marks;
}

}  // namespace Content::Scripts::Sea::Level
