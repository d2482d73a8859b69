/*
 * Switches a set of rectangles between two stored arrangements. SetData records the current places
 * as portrait next to the given landscape ones, LateUpdate compares the screen's sides, and Apply
 * writes the matching set.
 */
#include "game/cafe/upgrades/UiOrientationLayout.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Content::Scripts::UI::Upgrades {

namespace {
UiOrientationLayout::Place PlaceOf(const Engine::RectTransform& r) {
    return {r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta};
}
void Put(Engine::RectTransform& r, const UiOrientationLayout::Place& p) {
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    r.anchoredPosition = p.position;
    r.sizeDelta = p.size;
}
}  // namespace

// Call this while the elements stand in their portrait places: calling it in landscape would
// record those places as portrait.
void UiOrientationLayout::SetData(const std::vector<Entry>& entries) {
    held.clear();
    for (const Entry& e : entries)
        if (e.rect) held.push_back({e.rect, PlaceOf(*e.rect), e.landscape});
    landscapeNow = false;
}

void UiOrientationLayout::Apply(bool landscape) {
    landscapeNow = landscape;
    for (Held& h : held)
        if (Engine::RectTransform* r = h.rect.Get()) Put(*r, landscape ? h.landscape : h.portrait);
}

void UiOrientationLayout::LateUpdate() {
    const Engine::UiSystem* ui = GetWorld().FindSystem<Engine::UiSystem>();
    if (!ui) return;
    const Engine::Vector2 screen = ui->ScreenSize();
    // A square screen counts as portrait.
    const bool landscape = screen.x > screen.y;
    if (landscape != landscapeNow) Apply(landscape);
}

}  // namespace Content::Scripts::UI::Upgrades
