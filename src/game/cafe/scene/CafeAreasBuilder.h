#pragma once

#include "game/cafe/scene/CafeLayout.h"

#include <functional>
#include <vector>

namespace Engine {
class World;
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Cafe::Scene {
struct CafeSceneTuning;
}
namespace Content::Scripts::Cafe::Markers {
class Marker;
class MarkerView;
}  // namespace Content::Scripts::Cafe::Markers
namespace Content::Scripts::Cafe::Area {
class BaseArea;
}  // namespace Content::Scripts::Cafe::Area

namespace Content::Scripts::Cafe {

struct CafeKinds;

// Builds the purchasable areas of a cafe layout (their models' holders, floor markers on zones
// the player steps on, each kind's working parts, their looks) and the area registry over them,
// in the layout's order. Nothing here is wired: the scene's container gives every component its
// collaborators once the scene is built.
class CafeAreasBuilder {
public:
    // The marker's price view, built on the marker's object; may be empty (no view).
    using MarkerViewBuilder = std::function<Markers::MarkerView*(Markers::Marker&)>;

    struct Built {
        std::vector<Area::BaseArea*> areas;  // layout order
    };

    // The registry component goes on `registryObject` (the one already there, if any). The tuning
    // gives the markers' zone size, the purchase punch and the kinds' prefabs.
    static Built Build(Engine::World& world, const CafeLayout& layout, const CafeKinds& kinds,
                       const Scene::CafeSceneTuning& tuning, Engine::GameObject& registryObject,
                       const MarkerViewBuilder& markerView = {});
};

}  // namespace Content::Scripts::Cafe
