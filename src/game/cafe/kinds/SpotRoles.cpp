#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// The pier the dives start from, out over the water from the deck's sea edge.
void RampToPiers(Engine::World& world, const CafeLayout& layout, const CafeLayout::ReservedSpot& spot) {
    GameObject* pier = world.CreateGameObject("Pier");
    Models::Pier(*pier, 10.0f, 2.2f);
    pier->GetTransform().SetPosition({spot.Position.x, -0.05f, layout.FloorSize.y * 0.5f + 0.2f});
}

// Kept free: what stands there comes with its own area.
void Nothing(Engine::World&, const CafeLayout&, const CafeLayout::ReservedSpot&) {}

}  // namespace

void RegisterSpotRoles(Utils::KindRegistry<SpotRole>& roles) {
    roles.Register("RampToPiers", &RampToPiers);
    roles.Register("Refrigerator", &Nothing);
    roles.Register("KitchenAssistantArea", &Nothing);
    roles.Register("WaiterAssistantArea", &Nothing);
    roles.Register("UpgradesArea", &Nothing);
}

}  // namespace Content::Scripts::Cafe
