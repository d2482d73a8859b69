// One cafe frame: the player walking with a held stick, 10 stacks of 10 items and 20 running
// cycle timers, stepped at 1/60 s.

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/input/InputService.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "engine/di/Container.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/ItemPrefabs.h"
#include "game/cafe/scene/CafePrefabs.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/ResourceItemSO.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace Content::Scripts;

// Times one World::Step with a walking player, full item stacks and running timers. The function
// fills a container with the storage, input, cameras and templates, lets it create the wallet, and
// then uses it to instantiate the player and inject the stacks. The timers are plain components
// and need no injection here. During the timed loop the only thing changed from outside is the
// stick, through the public axis field that Axis() returns.
class CirclingInput final : public Services::InputService {
public:
    Engine::Vector2 Axis() const override { return axis; }
    // Held through the warm-up steps. It equals the loop's first value (sin 0 = 0, cos 0 = 1,
    // times 0.8), so the stick does not jump when timing starts.
    Engine::Vector2 axis{0.0f, 0.8f};
};

// A save object that never touches the disk.
class MemorySave final : public Save::SavesDataObject {
public:
    bool Save() override { return true; }
    void Load() override {}
    void InitData(std::shared_ptr<Save::InitialSaveData>) override {}
};

void BM_CafeFrame(benchmark::State& state) {
    Engine::World world;
    world.GetSystem<Engine::PhysicsSystem>();
    Cafe::Items::ItemTemplateLibrary templates;
    templates.Register("CookedFishItem", Cafe::Items::ItemPrefabs::FishItemPrefab({0.9f, 0.55f, 0.3f, 1.0f}));
    SO::ResourceItemSO cooked("Grilled fish", SO::EResourceType::CookedFish, "CookedFishItem");
    CirclingInput input;
    auto* camObject = world.CreateGameObject("Camera");
    camObject->GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
    auto* camera = camObject->AddComponent<Engine::Camera>();
    auto* cameras = world.CreateGameObject("Cams")->AddComponent<Services::Caffe::CameraService>(nullptr, nullptr, camera);
    auto* storage = world.CreateGameObject("StorageService")->AddComponent<Storage::StorageService>();
    storage->SetData(nullptr, std::make_shared<MemorySave>());
    Engine::Container container;
    container.BindInstance<Storage::StorageService>(*storage);
    // Bound under the interface type, so whatever asks for IInputService gets this object and
    // follows later writes to its axis.
    container.BindInstance<Services::IInputService>(input);
    container.BindInstance<Services::Caffe::CameraService>(*cameras);
    container.BindInstance<Cafe::Items::ItemTemplateLibrary>(templates);
    // Bound by type, not instance: the container makes the wallet itself, from the storage bound
    // above.
    container.Bind<Player::Caffe::Wallet>();
    container.Start();

    // The game's own player body and animator.
    Config::AssetDatabase assets(REEF_SOURCE_ASSETS);
    const auto& body = assets.Load<Config::CharacterPrefabAsset>("CafePlayer");
    auto* playerObject = container.Instantiate(world, Cafe::CafePrefabs::PlayerPrefab({}, body, &cooked),
                                               Engine::Vector3{0.0f}, Engine::Math::Identity);
    // Init follows Instantiate, so the player's dependencies come from the container before it is
    // set up.
    playerObject->GetComponent<Player::Caffe::PlayerCaffe>()->Init();
    for (int s = 0; s < 10; ++s) {
        auto* go = world.CreateGameObject("Stack");
        go->GetTransform().SetPosition({3.0f * s, 1.0f, 8.0f});
        auto* stack = go->AddComponent<Cafe::Storage::FoodStackStorage>();
        // The stack was created through the world, not the container, so it is injected by hand.
        // This comes before Init and the spawning.
        container.InjectGameObject(*go);
        stack->Init(10, &cooked);
        for (int i = 0; i < 10; ++i) stack->SpawnAndAdd();
    }
    for (int t = 0; t < 20; ++t) {
        auto* timer = world.CreateGameObject("Timer")->AddComponent<Cafe::Progress::ProgressHandler>();
        // Lengths run from 0.5 to 2.4 in steps of 0.1, so the timers do not all finish on the same
        // frame.
        timer->Init(0.5f + 0.1f * t);
        timer->StartProgress();
    }
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);  // arrivals settled, everything started

    int frame = 0;
    for (auto _ : state) {
        // Turn the stick slowly so the character keeps walking and turning.
        const float a = 0.01f * static_cast<float>(frame++);
        // The stick keeps a constant length of 0.8 and only its direction turns. A full circle
        // takes about 628 frames (2 pi / 0.01); at frame 157 it points almost fully along x.
        input.axis = {0.8f * std::sin(a), 0.8f * std::cos(a)};
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_CafeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
