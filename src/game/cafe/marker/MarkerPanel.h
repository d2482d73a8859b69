#pragma once

namespace Engine {
class GameObject;
struct UiLayout;
}  // namespace Engine

namespace Content::Scripts::Cafe::Markers {

class Marker;
class MarkerView;

// The price panel on the floor under a marker, built from its layout (assets/ui/MarkerPanel.json):
// what it buys ("Name", the marker's name), and the price still due over a fill or the level the
// area waits for. The layout names the parts the view drives: "Available" (with "Fill" and
// "Cost") and "Locked" (with "Level"); a missing part is logged and the view does without it.
struct MarkerPanel {
    MarkerView* view = nullptr;
    // The panel's world-space canvas, a child of the marker's object; starts hidden.
    Engine::GameObject* panel = nullptr;
};

// Builds the panel `worldSize` metres wide, lying flat just above the floor with its top towards
// +Z in the world (upright from the cafe's camera, however the marker is turned), and the view
// bound to it on the marker's object, showing the marker's price.
MarkerPanel BuildMarkerPanel(Marker& marker, const Engine::UiLayout& layout, float worldSize);

}  // namespace Content::Scripts::Cafe::Markers
