/*
 * Builds the item prefabs in code and registers them by name. Each prefab holds a build function
 * that fills an empty root with model parts and a ResourceItem when it is run. Raw and cooked fish
 * share one builder and differ only in colour.
 */
#include "game/items/ItemPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/config/TemplateLibrary.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"

namespace Content::Scripts::Cafe::Items::ItemPrefabs {

namespace Models = Engine::Models;

Engine::Prefab FishItemPrefab(const Engine::Color& color) {
    Engine::Prefab p;
    p.name = "FishItem";
    // The colour is captured by value because the function is stored in the prefab and can run
    // after the reference parameter is gone.
    p.build = [color](Engine::GameObject& root) {
        // Raised by half its height of 0.05, which puts the top of a centred box at 0.05, just
        // under the fish at 0.06.
        auto* plate = Models::AddPart(root, "Plate", Engine::MeshBuilder::Box({0.4f, 0.05f, 0.4f}),
                                      {0.96f, 0.96f, 0.92f, 1.0f}, {0.0f, 0.025f, 0.0f});
        Engine::GameObject& fish = *root.GetWorld().CreateGameObject("Fish", &root.GetTransform());
        fish.GetTransform().SetLocalPosition({0.0f, 0.06f, 0.0f});
        fish.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        Models::Fish(fish, color, 0.34f);
        root.AddComponent<ResourceItem>(plate);
    };
    return p;
}

Engine::Prefab CoinPrefab() {
    Engine::Prefab p;
    p.name = Coin;
    p.build = [](Engine::GameObject& root) {
        auto* coin = Models::AddPart(root, "Coin", Engine::MeshBuilder::Cylinder(0.22f, 0.07f, 14),
                                     {1.0f, 0.8f, 0.2f, 1.0f}, {0.0f, 0.035f, 0.0f});
        root.AddComponent<ResourceItem>(coin);
        root.AddComponent<Engine::BlobShadow>(0.36f);
    };
    return p;
}

void Register(ItemTemplateLibrary& items, SO::TemplateLibrary& templates) {
    items.Register(RawFishItem, FishItemPrefab({0.55f, 0.6f, 0.75f, 1.0f}));
    items.Register(CookedFishItem, FishItemPrefab({0.95f, 0.55f, 0.2f, 1.0f}));
    items.Register(MoneyItem, CoinPrefab());
    // The coin goes into both libraries, under a separate name in each, so either can be asked for
    // it.
    templates.Register(Coin, CoinPrefab());
}

}  // namespace Content::Scripts::Cafe::Items::ItemPrefabs
