/*
 * Spawns the cafe player and connects it to the camera. Construct has to run first, because
 * LoadPlayer takes the template from the asset provider and makes the copy through the asset
 * factory. LoadPlayer then places the copy at the point chosen from the save, keeps a reference to
 * it, initialises it and gives its transform to the camera.
 */
#include "game/cafe/player/PlayerService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Services::Caffe {

PlayerService::PlayerService(Engine::Transform* initial, Engine::Transform* fromSea)
    : playerInitialPoint(initial ? &initial->GetGameObject() : nullptr),
      playerFromSeaPoint(fromSea ? &fromSea->GetGameObject() : nullptr) {}

void PlayerService::Construct(AssetProviderService& provider, CameraService& cameras,
                              Storage::StorageService& storage, AssetFactoryService& factory) {
    assetProvider = &provider;
    cameraService = &cameras;
    storageService = &storage;
    assetFactory = &factory;
}

Engine::Transform* PlayerService::ChooseSpawnPoint() const {
    // The save is read on each call, so the answer can change once the accumulated sea resources
    // are emptied.
    const bool fromSea = storageService && storageService->SavesDataObject().SeaAccumulatedData().HasAnyResource();
    Engine::GameObject* point = fromSea ? playerFromSeaPoint.Get() : playerInitialPoint.Get();
    // A missing sea point falls back to the start point; null comes back only if the start point
    // is missing too.
    if (!point) point = playerInitialPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void PlayerService::LoadPlayer() {
    if (!assetProvider) {
        Engine::Log::Error("PlayerService: not constructed; no player spawned");
        return;
    }
    const Engine::Prefab& playerTemplate = assetProvider->GameData().GetAssetLibrary().PlayerCaffeTemplate;
    if (!playerTemplate) {
        Engine::Log::Error("PlayerService: the asset library has no cafe player template");
        return;
    }
    Engine::Transform* point = ChooseSpawnPoint();
    // With no spawn point the player is still created, at (0, 0, 0).
    const Engine::Vector3 position = point ? point->Position() : Engine::Vector3{0.0f};
    auto* player =
        assetFactory->InstantiateAndInject<Player::Caffe::PlayerCaffe>(playerTemplate, position, Engine::Math::Identity);
    if (!player) return;
    playerInstance = Engine::Ref<Player::Caffe::PlayerCaffe>(player);
    player->Init();
    if (cameraService) cameraService->SetFollowTarget(&player->GetTransform());
    // A new player has no guided target yet, so its arrow starts hidden.
    player->SetIndicatorTarget(nullptr);
}

}  // namespace Content::Scripts::Services::Caffe
