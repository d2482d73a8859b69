/*
 * Builds a marker's price panel in code as a world-space canvas lying flat, with two groups of
 * widgets on the same spot: one for a marker on offer, one for a marker locked by level. The
 * widgets are handed to a MarkerView, which is put on the marker's own object and returned. A
 * separate toggle gets the view and the panel, which starts hidden.
 */
#include "game/cafe/scene/CafeMarkerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/marker/MarkerView.h"
#include "game/cafe/scene/CafeAreasBuilder.h"
#include "game/cafe/scene/MarkerViewToggle.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Scene {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Both anchors sit at the parent's centre, so position is an offset from that centre and size is
// the plain width and height, whatever the parent's size.
GameObject* UiNode(Engine::World& world, const char* name, Engine::Transform& parent, Vector2 position, Vector2 size) {
    GameObject* go = world.CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

}  // namespace

Markers::MarkerView* BuildMarkerPanel(Markers::Marker& marker) {
    Engine::World& world = marker.GetWorld();
    GameObject& owner = marker.GetGameObject();
    // A flat panel on the floor: the price still due over a fill, or the level the area waits for.
    GameObject* panel = world.CreateGameObject("MarkerPanel", &owner.GetTransform());
    // Measured from the marker's origin, since the panel is its child; a marker placed at another
    // height takes the panel with it.
    panel->GetTransform().SetLocalPosition({0.0f, -0.97f, 0.0f});
    // A canvas stands upright by default; a quarter turn about X lays it flat.
    panel->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const float size = CafeAreasBuilder::MarkerZoneSize;
    // Converts canvas units to world units: the panel is 200 units wide, so a size of 2 would give
    // a scale of 0.01. The 200 must match sizeDelta below.
    panel->GetTransform().SetLocalScale(Vector3{size / 200.0f});
    auto* canvas = panel->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::CanvasRenderMode::WorldSpace;
    panel->AddComponent<Engine::RectTransform>()->sizeDelta = {200.0f, 200.0f};
    Engine::Transform& root = panel->GetTransform();

    auto* frame = UiNode(world, "Frame", root, {0.0f, 0.0f}, {200.0f, 200.0f})->AddComponent<Engine::Image>();
    frame->sprite = "RoundedPanel";
    frame->color = {1.0f, 1.0f, 1.0f, 0.9f};
    frame->raycastTarget = false;
    // Being 24 units smaller than the frame, it leaves a rim 12 units wide on each side.
    auto* back = UiNode(world, "Back", root, {0.0f, 0.0f}, {176.0f, 176.0f})->AddComponent<Engine::Image>();
    back->sprite = "RoundedPanel";
    back->color = {0.12f, 0.35f, 0.45f, 0.85f};
    back->raycastTarget = false;

    // Groups the fill, coin and price under one node, so that a single SetActive switches them
    // together.
    GameObject* available = UiNode(world, "Available", root, {0.0f, 0.0f}, {176.0f, 176.0f});
    auto* fill = UiNode(world, "Fill", available->GetTransform(), {0.0f, 0.0f}, {176.0f, 176.0f})
                     ->AddComponent<Engine::Image>();
    fill->sprite = "RoundedPanel";
    fill->color = {0.35f, 0.85f, 0.45f, 0.95f};
    fill->fillMethod = Engine::UiFillMethod::Vertical;
    // Starts empty; the view receives this image as fillProgress.
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    auto* coin = UiNode(world, "Coin", available->GetTransform(), {0.0f, 38.0f}, {52.0f, 52.0f})
                     ->AddComponent<Engine::Image>();
    coin->sprite = "Circle";
    coin->color = {1.0f, 0.8f, 0.2f, 1.0f};
    coin->raycastTarget = false;
    auto* cost = UiNode(world, "Cost", available->GetTransform(), {0.0f, -30.0f}, {190.0f, 80.0f})
                     ->AddComponent<Engine::Text>();
    cost->fontSize = 64.0f;
    // A first text only, with 0 when the marker has no config. The view gets this text as
    // costText.
    cost->SetText(fmt::format("{}", marker.Config() ? marker.Config()->Cost : 0));

    // Covers the same square as Available, so the two are meant to be shown in turn; this one
    // starts inactive below.
    GameObject* locked = UiNode(world, "Locked", root, {0.0f, 0.0f}, {176.0f, 176.0f});
    auto* label = UiNode(world, "Label", locked->GetTransform(), {0.0f, 34.0f}, {190.0f, 50.0f})
                      ->AddComponent<Engine::Text>();
    label->fontSize = 36.0f;
    label->SetText("LEVEL");
    // Left without text here; it reaches the view as levelAmountText.
    auto* level = UiNode(world, "Level", locked->GetTransform(), {0.0f, -28.0f}, {190.0f, 80.0f})
                      ->AddComponent<Engine::Text>();
    level->fontSize = 64.0f;
    level->color = {1.0f, 0.88f, 0.3f, 1.0f};
    locked->SetActive(false);

    // The view goes on the marker's object and is filled only now, when all the widgets it points
    // to exist.
    auto* view = owner.AddComponent<Markers::MarkerView>();
    Markers::MarkerView::Parts parts;
    parts.marker = &marker;
    parts.costText = cost;
    parts.levelAmountText = level;
    parts.fillProgress = fill;
    parts.availableVisuals = available;
    parts.lockedVisuals = locked;
    view->SetData(parts);
    // Sits on the marker's object rather than on the panel, so hiding the panel does not make the
    // toggle's own object inactive.
    owner.AddComponent<MarkerViewToggle>(view, panel);
    // Done last, once the panel is complete and the toggle holds it.
    panel->SetActive(false);
    return view;
}

}  // namespace Content::Scripts::Cafe::Scene
