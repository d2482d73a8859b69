/*
 * Flattens the UI system's per-canvas draw lists into three shared arrays. A canvas range marks
 * its slice of the items and an item its slice of the runs, so a painter walks them by index.
 * Names and text are views, not copies, and hold only while the strings behind them live.
 */
#include "engine/render/UiPaintList.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
// The size check comes first because std::equal reads as many characters of b as a has. The casts
// keep tolower defined for negative chars.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

UiPaintList::Sprite UiPaintList::ResolveSprite(std::string_view name) {
    if (name.empty()) return Sprite::Plain;
    if (SameName(name, "Circle")) return Sprite::Circle;
    if (SameName(name, "Ring")) return Sprite::Ring;
    if (SameName(name, "RoundedPanel")) return Sprite::RoundedPanel;
    return Sprite::Unknown;
}

void UiPaintList::SetTextMeasurer(World& world, const TextMeasurer* measurer) {
    world.GetSystem<UiSystem>().SetTextMeasurer(measurer);
}

bool UiPaintList::UsesTextMeasurer(const World& world, const TextMeasurer* measurer) {
    auto* ui = world.FindSystem<UiSystem>();
    return ui && &ui->Measurer() == measurer;
}

// Clearing before the lookup leaves nothing stale when the world has no UI system.
void UiPaintList::Gather(const World& world) {
    canvases.clear();
    items.clear();
    runs.clear();
    auto* ui = world.FindSystem<UiSystem>();
    if (!ui) return;
    for (const UiCanvasDrawList& list : ui->DrawLists()) {
        CanvasRange range;
        range.worldSpace = list.worldSpace;
        range.worldMatrix = list.worldMatrix;
        range.scaleFactor = list.scaleFactor;
        range.first = static_cast<uint32_t>(items.size());
        // Run starts count from their own list's first run: with 5 runs already stored, a list's
        // run 2 becomes 7.
        uint32_t runBase = static_cast<uint32_t>(runs.size());
        for (const UiColorRun& r : list.runs) runs.push_back({r.start, r.length, r.color});
        for (const UiDrawItem& d : list.items) {
            Item it;
            it.text = d.kind == UiDrawItem::Kind::Text;
            it.corners = d.corners;
            it.color = d.color;
            it.sprite = ResolveSprite(d.sprite);
            it.spriteName = d.sprite;
            it.fillMethod = static_cast<int>(d.fillMethod);
            it.fillAmount = d.fillAmount;
            it.fillOrigin = d.fillOrigin;
            it.fillClockwise = d.fillClockwise;
            it.textValue = d.text;
            it.fontSize = d.fontSize;
            it.alignment = static_cast<int>(d.alignment);
            it.textOrigin = d.textOrigin;
            it.textWidth = d.textWidth;
            it.textHeight = d.textHeight;
            it.runStart = runBase + d.runStart;
            it.runCount = d.runCount;
            items.push_back(it);
        }
        // Going from 10 items to 14 gives first 10, count 4; an empty canvas still gets a range,
        // with count 0.
        range.count = static_cast<uint32_t>(items.size()) - range.first;
        canvases.push_back(range);
    }
}

}  // namespace Engine
