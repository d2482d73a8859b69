// A cafe frame with 12 areas, 12 markers and 4 money piles of 40 items: the player stands on one
// marker paying a long price (payment steps, coin stream, looped sound), walks nowhere near the
// piles (whose pickup search still runs), and the rest of the markers wait, offered or locked.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/area/SimplePurchasableObject.h"
#include "game/cafe/input/InputService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ItemPrefabs.h"
#include "game/config/TemplateLibrary.h"
#include "game/items/ResourceItem.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/MarkerSO.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/config/ResourceItemSO.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/ExperienceStorageSO.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/economy/currency/CurrencyReceiver.h"
#include "game/items/GridCurrencyStorage.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

namespace {

using namespace Content::Scripts;

// Times one World::Step over a hand-wired cafe. The benchmark function builds the storage on an
// in-memory save first, then the wallet, configs, player, areas and piles, because each later part
// is handed references or pointers to earlier ones. It then warms the scene up, checks that a
// payment is really running, and times nothing but the step. The two small classes stand in for
// disk saves and the stick, so neither file access nor movement enters the figure.
class MemorySave final : public Save::SavesDataObject {
public:
    bool Save() override { return true; }
    void Load() override {}
    void InitData(std::shared_ptr<Save::InitialSaveData>) override {}
};

// Reports a centred stick on every call, so a marker that reads it sees no movement while the
// payment runs.
class StillInput final : public Services::InputService {
public:
    Engine::Vector2 Axis() const override { return {0.0f, 0.0f}; }
};

// Builds the coin prefab in code. The build callback captures nothing, so the same prefab can
// serve both the piles' template and the flying coins.
Engine::Prefab Coin() {
    Engine::Prefab p;
    p.name = "MoneyItem";
    p.build = [](Engine::GameObject& root) {
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->mesh = Engine::MeshBuilder::Box({0.3f, 0.06f, 0.2f});
        // The item takes the renderer as an argument, so the renderer has to be added first.
        root.AddComponent<Cafe::Items::ResourceItem>(renderer);
    };
    return p;
}

void BM_CafeAreas(benchmark::State& state) {
    Engine::World world;
    world.GetSystem<Engine::PhysicsSystem>();
    auto* storage = world.CreateGameObject("StorageService")->AddComponent<Storage::StorageService>();
    auto save = std::make_shared<MemorySave>();
    save->General().SetFirstLaunch();
    // Exactly the price of area 0 (2,000,000,000 / 2), so the long payment is covered from the
    // start. The save is filled before storage receives it.
    save->Resources().SetAmount(SO::EResourceType::Money, 1'000'000'000);
    storage->SetData(nullptr, save);
    SO::ExperienceStorageSO levels;
    for (int i = 0; i < 5; ++i) levels.data.push_back({100, {}});
    Services::ExperienceService experience(levels, *storage);
    Player::Caffe::Wallet wallet(*storage);
    StillInput input;
    Cafe::Items::ItemTemplateLibrary templates;
    templates.Register("MoneyItem", Coin());
    // The last argument must match the name registered in templates above.
    SO::ResourceItemSO money("Money", SO::EResourceType::Money, "MoneyItem");
    // The game's own money and purchase looks.
    Config::Registries registries;
    // These templates go into the registries that the asset database is given next. They are
    // separate from the local templates object, which the piles use.
    Cafe::Items::ItemPrefabs::Register(registries.Get<Cafe::Items::ItemTemplateLibrary>(),
                                       registries.Get<SO::TemplateLibrary>());
    Config::AssetDatabase assets(REEF_SOURCE_ASSETS, &registries);
    const auto& pileConfig = assets.Load<SO::CurrencyStorageConfig>("CurrencyStorageConfig");
    const auto& receiveAnimation = assets.Load<SO::CurrencyAnimationSO>("ReceiveCurrencyAnimation");
    // Taken as a copy, unlike its neighbours, because the coin template is replaced on the next
    // line and the loaded asset is const.
    SO::CurrencyDispenseSO dispenseConfig = assets.Load<SO::CurrencyDispenseSO>("DispenseCurrencyAnimation");
    dispenseConfig.CoinTemplate = Coin();
    const auto& purchase = assets.Load<SO::PurchaseAnimationSO>("PurchaseAnimation");

    auto* player = world.CreateGameObject("Player");
    player->SetLayer(Cafe::CafeLayers::Player);
    player->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
    auto* receiver = player->AddComponent<Player::Caffe::CurrencyReceiver>();
    // The mask must name the layer the piles are put on below; otherwise the pickup search would
    // have nothing to do with them.
    receiver->SetData(&receiveAnimation, Engine::LayerMask::Of(Cafe::CafeLayers::Receivers));
    receiver->Construct(wallet, nullptr);
    auto* dispense = world.CreateGameObject("Dispense")->AddComponent<Player::Caffe::CurrencyDispenseService>();
    dispense->SetData(&dispenseConfig);
    dispense->Init(player->GetTransform());

    // Twelve areas in two rows: the first one's price takes far longer than the run to pay.
    std::deque<SO::MarkerSO> configs;
    std::vector<Cafe::Area::BaseArea*> areas;
    for (int i = 0; i < 12; ++i) {
        // A deque keeps its elements in place when it grows at the end, so the address of c given
        // to the marker stays valid. A vector could move the configs and leave earlier markers
        // with dangling pointers.
        SO::MarkerSO& c = configs.emplace_back();
        c.SaveID = c.Name = "Area" + std::to_string(i);
        // Areas 1 to 11 cost 60 to 160; only area 0 gets the huge price.
        c.Cost = i == 0 ? 2'000'000'000 / 2 : 50 + 10 * i;
        c.BaseCompleteTime = i == 0 ? 100000.0f : 2.0f;
        // Cycles through levels 1, 2 and 3, so area 0 needs level 1 and area 5 needs level 3.
        c.RequiredLevel = 1 + i % 3;
        auto* go = world.CreateGameObject(c.SaveID.c_str());
        // Six columns 4 apart and two rows 6 apart: area 7 has column 1 and row 1, so it stands at
        // (4, 0, 6).
        go->GetTransform().SetPosition({4.0f * static_cast<float>(i % 6), 0.0f, 6.0f * static_cast<float>(i / 6)});
        auto* model = world.CreateGameObject("Model", &go->GetTransform());
        auto* markerObject = world.CreateGameObject("Marker", &go->GetTransform());
        // Area 0 is at the origin, so its marker lands at (0, 1, -2), right where the player is
        // placed later.
        markerObject->GetTransform().SetLocalPosition({0.0f, 1.0f, -2.0f});
        auto* box = markerObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // With columns 4 apart, a width of 1.6 leaves a gap of 2.4 between neighbouring zones, so
        // the player can stand in one without touching the next.
        box->SetSize({1.6f, 2.0f, 1.6f});
        // The zone filters on the player's layer, which is why the player object had its layer set
        // above.
        auto* zone = markerObject->AddComponent<Cafe::Items::InputTrigger>(
            box, Engine::LayerMask::Of(Cafe::CafeLayers::Player));
        auto* marker = markerObject->AddComponent<Cafe::Markers::Marker>();
        marker->SetData(&c, zone, nullptr);
        marker->Construct(wallet, dispense, input, *storage, nullptr, nullptr);
        auto* area = go->AddComponent<Cafe::Area::SimplePurchasableObject>();
        area->SetData(marker, &model->GetTransform());
        area->Construct(*storage);
        areas.push_back(area);
    }
    auto* cafe = world.CreateGameObject("CafeService")->AddComponent<Cafe::Area::CafeService>();
    cafe->SetData(&purchase, areas);
    cafe->Construct(experience, *storage);
    // Called last, once the service has its areas, experience and storage.
    cafe->LoadCafe();

    for (int p = 0; p < 4; ++p) {
        auto* go = world.CreateGameObject("Pile");
        go->SetLayer(Cafe::CafeLayers::Receivers);
        // Piles stand at x = -10, -14, -18 and -22. Even the nearest is about 12.8 from the player
        // on the ground plane.
        go->GetTransform().SetPosition({-10.0f - 4.0f * static_cast<float>(p), 0.0f, -10.0f});
        go->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* pile = go->AddComponent<Cafe::Currency::GridCurrencyStorage>();
        // The grid figures multiply to 2 x 4 x 5 = 40, the same number of items ForceSet is given
        // below.
        pile->SetData(&pileConfig, &money, 2, 4, 5);
        pile->Construct(*storage, &templates);
        pile->ForceSet(40, 400);
    }

    player->GetTransform().SetPosition({0.0f, 0.0f, -2.0f});  // on the first marker
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);     // payment and stream running
    // Guards the meaning of the figure: if the payment or the coin stream has not started after
    // 120 steps, the run is reported as an error instead of as a cheap frame.
    if (!areas[0]->BuyMarker()->IsPaying() || !dispense->IsDispensing()) state.SkipWithError("not paying");

    for (auto _ : state) world.Step(1.0f / 60.0f);
    // One item is one frame, so the reported items per second are frames per second.
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_CafeAreas)->Unit(benchmark::kMicrosecond);

}  // namespace
