#pragma once

namespace Content::Scripts::Cafe::Markers {
class Marker;
class MarkerView;
}  // namespace Content::Scripts::Cafe::Markers

namespace Content::Scripts::Cafe::Scene {

// The flat panel on the floor in front of a marker: the price still due over a fill, or the level
// the area waits for; shown while the marker is offered.
Markers::MarkerView* BuildMarkerPanel(Markers::Marker& marker);

}  // namespace Content::Scripts::Cafe::Scene
