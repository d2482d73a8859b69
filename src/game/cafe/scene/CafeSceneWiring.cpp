/*
 * Builds the playable cafe out of a layout and a tuning, then hands the running services what they
 * need from it. Construct does the work in one pass: it registers the item templates, fills the
 * shared context, builds the areas, then the fixtures, and finally sets up the coin stream and the
 * player spawner. The areas call back into this code for two things, the marker views and the
 * models of an area. The templates, the feedback and the coin flight data are members handed out
 * by pointer, so this component has to outlive whatever uses them.
 */
#include "game/cafe/scene/CafeSceneWiring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/items/ResourceItem.h"
#include "game/cafe/items/ServiceHandOverFeedback.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/marker/MarkerPanel.h"
#include "game/cafe/marker/MarkerView.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/scene/CafePrefabs.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/scene/MarkerViewToggle.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/economy/currency/GridCurrencyStorage.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/TemplateLibrary.h"
#include "game/frame/storage/StorageService.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Scene {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
namespace Models = Engine::Models;

// The cylinder is lifted by 0.035, half of its 0.07 thickness, so the coin rests on the root's
// origin instead of sinking halfway through it. Pots and lamp posts below are lifted by half their
// height in the same way.
Engine::Prefab CoinPrefab() {
    Engine::Prefab p;
    p.name = "Coin";
    p.build = [](GameObject& root) {
        auto* coin = Models::AddPart(root, "Coin", Engine::MeshBuilder::Cylinder(0.22f, 0.07f, 14),
                                     {1.0f, 0.8f, 0.2f, 1.0f}, {0.0f, 0.035f, 0.0f});
        // The item component goes on the root and is given the visible part, so the root stays the
        // object that stacks and flights move.
        root.AddComponent<Items::ResourceItem>(coin);
    };
    return p;
}

// The models an area shows once bought, in the area's own frame.
void DressArea(const CafeLayout::Area& area, Engine::Transform& holder) {
    Engine::World& world = holder.GetGameObject().GetWorld();
    // Each piece becomes a child of the holder with a local position, so the offsets below hold
    // wherever the area stands and however it is turned.
    auto place = [&](const char* name, const Vector3& at) {
        GameObject* go = world.CreateGameObject(name, &holder);
        go->GetTransform().SetLocalPosition(at);
        return go;
    };
    // A kitchen is dressed by its kind alone and returns here, so its Model name is not looked at.
    // For the other kinds the Model name decides, and a name that matches no branch leaves the
    // area without models.
    if (area.Kind == CafeLayout::EAreaKind::Kitchen) {
        Models::KitchenCounter(*place("Counter", {0.0f, 0.0f, 0.0f}));
        Models::AddPart(*place("Hood", {0.0f, 0.0f, 0.0f}), "Hood", Engine::MeshBuilder::Box({2.8f, 0.25f, 1.0f}),
                        {0.85f, 0.35f, 0.25f, 1.0f}, {0.0f, 2.5f, 0.35f});
        return;
    }
    if (area.Model == "Plants") {
        const Vector3 pots[] = {{-1.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}, {1.2f, 0.0f, 0.0f}};
        for (int i = 0; i < 3; ++i) {
            GameObject* pot = place("Plant", pots[i]);
            Models::AddPart(*pot, "Pot", Engine::MeshBuilder::Cylinder(0.35f, 0.5f, 10), {0.75f, 0.42f, 0.28f, 1.0f},
                            {0.0f, 0.25f, 0.0f});
            GameObject* leaves = world.CreateGameObject("Leaves", &pot->GetTransform());
            // The leaves start at 0.45, a little under the pot's rim at 0.5, so no gap shows
            // between the two.
            leaves->GetTransform().SetLocalPosition({0.0f, 0.45f, 0.0f});
            // The three plants get 1.2, 1.4 and 1.6 here and 2, 3 and 4 as the last argument, so
            // no two are made from the same numbers.
            Models::Weed(*leaves, 1.2f + 0.2f * i, {0.25f, 0.62f, 0.3f, 1.0f}, static_cast<uint32_t>(i + 2));
        }
    } else if (area.Model == "Lamps") {
        for (float x : {-1.2f, 1.2f}) {
            GameObject* lamp = place("Lamp", {x, 0.0f, 0.0f});
            Models::AddPart(*lamp, "Post", Engine::MeshBuilder::Cylinder(0.07f, 2.4f, 8), {0.25f, 0.22f, 0.2f, 1.0f},
                            {0.0f, 1.2f, 0.0f});
            // The post ends at 2.4 and the ball of radius 0.25 is centred at 2.5, so it reaches
            // down to 2.25 and swallows the top of the post.
            Models::AddPart(*lamp, "Light", Engine::MeshBuilder::Sphere(0.25f, 10, 6), {1.0f, 0.9f, 0.55f, 1.0f},
                            {0.0f, 2.5f, 0.0f});
        }
    } else if (area.Model == "Tables" || area.Model == "Parasols") {
        for (float x : {-1.3f, 1.3f}) {
            GameObject* table = place("Table", {x, 0.0f, 0.0f});
            Models::Table(*table, {0.95f, 0.9f, 0.8f, 1.0f});
            // Parasols are the same two tables with a pole and a shade added; the sign of x picks
            // the shade's colour, red for the table at -1.3 and blue for the one at 1.3.
            if (area.Model == "Parasols") {
                Models::AddPart(*table, "Pole", Engine::MeshBuilder::Cylinder(0.04f, 2.4f, 6), {0.9f, 0.9f, 0.9f, 1.0f},
                                {0.0f, 1.2f, 0.0f});
                Models::AddPart(*table, "Shade", Engine::MeshBuilder::Cone(1.1f, 0.45f, 12),
                                x < 0.0f ? Color{0.95f, 0.4f, 0.35f, 1.0f} : Color{0.3f, 0.7f, 0.9f, 1.0f},
                                {0.0f, 2.35f, 0.0f});
            }
        }
    }
}

}  // namespace

CafeSceneWiring::CafeSceneWiring(CafeLayout l, CafeSceneTuning t) : layout(std::move(l)), tuning(std::move(t)) {}
// Defined here because the header only forward-declares the feedback interface, and the unique_ptr
// needs the complete type to delete it.
CafeSceneWiring::~CafeSceneWiring() = default;

// Called back by the areas builder with a marker that already exists; returns the view that the
// marker is to drive.
Markers::MarkerView* CafeSceneWiring::BuildMarkerView(Markers::Marker& marker) {
    // A tuning without the panel's layout (never the shipped one) still gets a view: an empty panel.
    static const Engine::UiLayout noLayout;
    const Engine::UiLayout& look = tuning.MarkerPanel ? tuning.MarkerPanel->Layout : noLayout;
    Markers::MarkerPanel built = Markers::BuildMarkerPanel(marker, look, CafeAreasBuilder::MarkerZoneSize);
    // The toggle sits on the marker's object and not on the panel it switches off, so hiding the
    // panel does not stop the toggle that must show it again.
    marker.GetGameObject().AddComponent<MarkerViewToggle>(built.view, built.panel);
    return built.view;
}

// Reads the shared context as well as the services passed in, so Construct must have filled both
// before calling this.
void CafeSceneWiring::BuildFixtures(Engine::World& world, const CafeAreasBuilder::Services& s) {
    for (const CafeLayout::Fixture& f : layout.Fixtures) {
        switch (f.Kind) {
            case CafeLayout::EFixtureKind::DispenserCounter:
                CafePrefabs::BuildDispenserCounter(world, context, f.Position, f.Yaw, f.Item.asset, f.Capacity, f.Amount);
                break;
            case CafeLayout::EFixtureKind::Sink:
                CafePrefabs::BuildSinkReceiver(world, context, f.Position, f.Yaw);
                break;
            case CafeLayout::EFixtureKind::MoneyPile: {
                GameObject* go = world.CreateGameObject("MoneyPile");
                go->GetTransform().SetPosition(f.Position);
                go->GetTransform().SetEulerAngles({0.0f, f.Yaw, 0.0f});
                // The pickup search finds piles by this zone on their own layer.
                go->SetLayer(CafeLayers::Currency);
                auto* zone = go->AddComponent<Engine::BoxCollider>();
                zone->SetIsTrigger(true);
                // The pile's own trigger listens to no layer; it is there to be found, not to
                // detect the player itself.
                zone->SetTriggerMask(Engine::LayerMask::None);
                zone->SetSize({1.6f, 0.6f, 1.4f});
                // Half of the zone's 0.6 height, so the box spans 0 to 0.6 above the pile's
                // position and stands on the floor.
                zone->SetCenter({0.0f, 0.3f, 0.0f});
                auto* pile = go->AddComponent<Currency::GridCurrencyStorage>();
                // The pile gets its config and coin item first, then its services, and only then
                // the starting amount, which needs both to be shown as coins.
                pile->SetData(tuning.MoneyPileConfig.asset, tuning.MoneyItem.asset, 4, 3, 3);
                pile->Construct(*s.storageService, &itemTemplates, s.hapticService);
                pile->ForceSet(f.Visuals, f.Amount);
                break;
            }
        }
    }
}

void CafeSceneWiring::Construct(Player::Caffe::Wallet& wallet, Content::Scripts::Storage::StorageService& storageService,
                                Services::IInputService& inputService,
                                Player::Caffe::CurrencyDispenseService& currencyDispenseService,
                                Services::Caffe::CameraService& cameraService, Area::CafeService& cafeService,
                                Services::Caffe::PlayerService& playerService,
                                Services::AssetProviderService& assetProvider, Services::AudioService& audioService,
                                Services::HapticService& hapticService) {
    // A second call would build every area and fixture twice, so only the first one counts.
    if (wired) return;
    wired = true;
    Engine::World& world = GetWorld();
    // Templates are found by these names when an item is spawned, so they must match the template
    // names in the item configs, and they are registered before any area or fixture that could ask
    // for one is built.
    itemTemplates.Register("RawFishItem", CafePrefabs::FishItemPrefab({0.55f, 0.6f, 0.75f, 1.0f}));
    itemTemplates.Register("CookedFishItem", CafePrefabs::FishItemPrefab({0.95f, 0.55f, 0.2f, 1.0f}));
    itemTemplates.Register("MoneyItem", CoinPrefab());
    // Must exist before the context and the builder's services below take its raw pointer.
    feedback = std::make_unique<Items::ServiceHandOverFeedback>(&hapticService, &audioService);

    context.storageService = &storageService;
    context.inputService = &inputService;
    context.cameraService = &cameraService;
    context.feedback = feedback.get();
    context.itemTemplates = &itemTemplates;
    context.wallet = &wallet;
    context.audioService = &audioService;
    context.currencyAnimation = tuning.ReceiveAnimation.asset;

    // This bundle is local to the call, but what it points to is not: the pointers lead to
    // services and to members of this component.
    CafeAreasBuilder::Services s;
    s.storageService = &storageService;
    s.wallet = &wallet;
    s.inputService = &inputService;
    s.currencyDispenseService = &currencyDispenseService;
    s.audioService = &audioService;
    s.hapticService = &hapticService;
    s.feedback = feedback.get();
    s.itemTemplates = &itemTemplates;
    // The callback captures this component, so it may only be called while the component lives.
    s.markerView = [this](Markers::Marker& marker) { return BuildMarkerView(marker); };
    s.dressArea = &DressArea;
    built = CafeAreasBuilder::Build(world, layout, s, tuning.PurchaseAnimation.asset, cafeService.GetGameObject());
    BuildFixtures(world, s);

    // The asset is copied, so setting the coin template on the next line leaves the shared asset
    // untouched. Without an asset the copy keeps its default values and still gets a coin.
    if (tuning.DispenseAnimation) currencyDispense = *tuning.DispenseAnimation;
    currencyDispense.CoinTemplate = CoinPrefab();
    currencyDispenseService.SetData(&currencyDispense);
    // Starts as the application's provider and is swapped only if the game data lacks a cafe
    // player and the cafe's own template is found; with neither, the player service still gets the
    // application's provider.
    Services::AssetProviderService* provider = &assetProvider;
    if (!assetProvider.GameData().GetAssetLibrary().PlayerCaffeTemplate) {
        // The game data leaves the cafe player out: the cafe's own player template stands in, on a
        // scene-lifetime copy of the game data so the application's stays as it was read.
        if (const Engine::Prefab* own = SO::TemplateLibrary::Find(CafeScene::PlayerTemplateName)) {
            auto data = std::make_shared<SO::GameDataSO>(assetProvider.GameData());
            data->GetAssetLibrary().PlayerCaffeTemplate = *own;
            provider = GetGameObject().AddComponent<Services::AssetProviderService>(std::move(data));
            Engine::Log::Info("Cafe: the game data names no cafe player template; using \"{}\"",
                              CafeScene::PlayerTemplateName);
        }
    }
    // Last, because the injector comes from the context, which has to be complete by the time a
    // player is built with it.
    playerService.Construct(*provider, cameraService, storageService, context.Injector());
}

}  // namespace Content::Scripts::Cafe::Scene
