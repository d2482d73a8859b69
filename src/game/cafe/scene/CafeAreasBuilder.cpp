/*
 * Turns each entry of the layout into a game object with a model holder, a marker on its own
 * trigger zone and the area component its kind builds. The kind is looked up by name and does the
 * specific work, while this code links marker, model and area. The finished areas then go to the
 * registry and back to the caller in the same order.
 */
#include "game/cafe/scene/CafeAreasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/scene/CafeSceneTuning.h"

namespace Content::Scripts::Cafe {

CafeAreasBuilder::Built CafeAreasBuilder::Build(Engine::World& world, const CafeLayout& layout, const CafeKinds& kinds,
                                                const Scene::CafeSceneTuning& tuning,
                                                Engine::GameObject& registryObject, const MarkerViewBuilder& markerView) {
    Built built;
    for (const CafeLayout::Area& a : layout.Areas) {
        const SO::MarkerSO* config = a.Marker.asset;
        Engine::GameObject* go = world.CreateGameObject(("Area " + config->SaveID).c_str());
        go->GetTransform().SetPosition(a.Position);
        go->GetTransform().SetEulerAngles({0.0f, a.Yaw, 0.0f});
        Engine::GameObject* model = world.CreateGameObject("ModelHolder", &go->GetTransform());

        // The zone is a child of the area's object, so MarkerOffset turns with Yaw.
        Items::InputTrigger* zone = CafeParts::Zone(go->GetTransform(), "Marker", a.MarkerOffset, tuning.MarkerZoneSize);
        auto* marker = zone->GetGameObject().AddComponent<Markers::Marker>();
        // An empty builder gives a null view, and the marker is set up with that null.
        Markers::MarkerView* view = markerView ? markerView(*marker) : nullptr;
        marker->SetData(config, zone, view);

        // The layout was checked against these kinds when it was read.
        const AreaKind* kind = kinds.areas.Find(a.Kind);
        Area::BaseArea* area = kind ? kind->build(*go, model->GetTransform(), a, tuning) : nullptr;
        // An entry whose kind yields no area is left out, so indices in built.areas need not match
        // those in layout.Areas.
        if (!area) continue;
        if (const AreaModel* look = a.Model.empty() ? nullptr : kinds.models.Find(a.Model))
            (*look)(model->GetTransform());
        // The area gets the holder itself, so it can handle the whole look through one transform.
        area->SetData(marker, &model->GetTransform());
        built.areas.push_back(area);
    }
    auto* registry = registryObject.GetComponent<Area::CafeService>();
    if (!registry) registry = registryObject.AddComponent<Area::CafeService>();
    registry->SetData(tuning.PurchaseAnimation.asset, built.areas);
    return built;
}

}  // namespace Content::Scripts::Cafe
