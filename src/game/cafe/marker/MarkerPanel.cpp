#include "game/cafe/marker/MarkerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/marker/MarkerView.h"
#include "game/config/MarkerSO.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Markers {

namespace {
// Just above the boardwalk under the marker's zone, so the panel never flickers into the planks.
constexpr float FloorOffset = -0.97f;  // metres below the marker's origin
// A layout that names no size is drawn at this many canvas units across.
constexpr float FallbackCanvasSize = 200.0f;  // canvas units
}  // namespace

MarkerPanel BuildMarkerPanel(Marker& marker, const Engine::UiLayout& layout, float worldSize) {
    Engine::GameObject& owner = marker.GetGameObject();
    Engine::GameObject* panel = owner.GetWorld().CreateGameObject("MarkerPanel", &owner.GetTransform());
    panel->GetTransform().SetLocalPosition({0.0f, FloorOffset, 0.0f});
    // Flat on the floor and upright as the cafe's camera sees it, whatever way the area is turned:
    // a name or a price is read, not walked round.
    panel->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Engine::UiView ui =
        Engine::UiBuilder::BuildWorldPanel(layout, *panel, worldSize, Engine::Vector2{FallbackCanvasSize});
    MarkerView::Parts parts;
    parts.marker = &marker;
    parts.costText = ui.Get<Engine::Text>("Available/Cost");
    // What the price buys, across the panel's top in either state.
    parts.nameText = ui.Get<Engine::Text>("Name");
    parts.levelAmountText = ui.Get<Engine::Text>("Locked/Level");
    parts.fillProgress = ui.Get<Engine::Image>("Available/Fill");
    parts.availableVisuals = ui.Object("Available");
    parts.lockedVisuals = ui.Object("Locked");
    if (parts.costText) parts.costText->SetText(fmt::format("{}", marker.Config() ? marker.Config()->Cost : 0));

    auto* view = owner.AddComponent<MarkerView>();
    view->SetData(parts);
    panel->SetActive(false);
    return {view, panel};
}

}  // namespace Content::Scripts::Cafe::Markers
