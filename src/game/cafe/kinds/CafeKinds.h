#pragma once

#include "game/cafe/scene/CafeLayout.h"
#include "game/frame/utils/KindRegistry.h"

#include <functional>

namespace Engine {
class GameObject;
class Transform;
class World;
}  // namespace Engine
namespace Content::Scripts::Scopes {
struct SceneContext;
}
namespace Content::Scripts::Cafe::Area {
class BaseArea;
}
namespace Content::Scripts::Cafe::Scene {
struct CafeSceneTuning;
}

namespace Content::Scripts::Cafe {

// What a cafe builder works with: the scene being built and the cafe's tuning.
struct CafeBuild {
    Scopes::SceneContext& scene;
    const Scene::CafeSceneTuning& tuning;
};

// A kind of purchasable area ("Kitchen", "Decoration"): the fields it reads beyond the common
// ones, and the area component (with its working parts under the model holder, placed as the
// cafe's tuning says) it puts on the area's object.
struct AreaKind {
    std::function<void(Config::ConfigReader&, CafeLayout::Area&)> read;  // may be empty
    std::function<Area::BaseArea*(Engine::GameObject& area, Engine::Transform& modelHolder, const CafeLayout::Area&,
                                  const Scene::CafeSceneTuning&)>
        build;
};

// The look an area shows once bought ("Plants", "Lamps", "Tables"...), built under its model holder.
using AreaModel = std::function<void(Engine::Transform& modelHolder)>;

// A fixed piece of the cafe that is not bought ("MoneyPile", "DispenserCounter", "Sink").
struct FixtureKind {
    std::function<void(Config::ConfigReader&, CafeLayout::Fixture&)> read;  // may be empty
    std::function<void(CafeBuild&, const CafeLayout::Fixture&)> build;
};

// What stands on a spot kept for a later part of the cafe ("Reception", "DiningArea"...); may
// build nothing yet.
using SpotRole = std::function<void(Engine::World&, const CafeLayout&, const CafeLayout::ReservedSpot&)>;

// The cafe's content kinds by the names assets/scenes/Cafe.json uses; one set per game setup,
// in its Config::Registries. A name nobody registered fails the layout's load.
struct CafeKinds {
    Utils::KindRegistry<AreaKind> areas{"area kind"};
    Utils::KindRegistry<AreaModel> models{"area model"};
    Utils::KindRegistry<FixtureKind> fixtures{"fixture kind"};
    Utils::KindRegistry<SpotRole> roles{"spot role"};
};

// The shipped kinds, each registered next to its builder (cafe/kinds/*.cpp).
void RegisterAreaKinds(Utils::KindRegistry<AreaKind>& kinds);
void RegisterAreaModels(Utils::KindRegistry<AreaModel>& models);
void RegisterFixtureKinds(Utils::KindRegistry<FixtureKind>& kinds);
void RegisterSpotRoles(Utils::KindRegistry<SpotRole>& roles);
void RegisterCafeKinds(CafeKinds& kinds);
// The reception, its assistant and the dining areas, with their looks (ServiceArea*.cpp).
void RegisterServiceAreaKinds(Utils::KindRegistry<AreaKind>& kinds);
void RegisterServiceAreaModels(Utils::KindRegistry<AreaModel>& models);
// The refrigerator and the staff areas, with their looks (StaffArea*.cpp).
void RegisterStaffAreaKinds(Utils::KindRegistry<AreaKind>& kinds);
void RegisterStaffAreaModels(Utils::KindRegistry<AreaModel>& models);
// The diver's upgrades corner, with its look (UpgradeAreaKinds.cpp).
void RegisterUpgradeAreaKinds(Utils::KindRegistry<AreaKind>& kinds);
void RegisterUpgradeAreaModels(Utils::KindRegistry<AreaModel>& models);

}  // namespace Content::Scripts::Cafe
