#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Services {
class AssetFactoryService;
class AssetProviderService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Player::Caffe {
class PlayerCaffe;
}

namespace Content::Scripts::Services::Caffe {

class CameraService;

// Spawns the cafe's one player character: at the pier's landing when coming back from a dive with
// loot still to be rewarded, else at the start point.
class PlayerService : public Engine::Injectable<PlayerService> {
public:
    PlayerService(Engine::Transform* playerInitialPoint, Engine::Transform* playerFromSeaPoint);

    // The player is copied through the scene's factory, so its parts get their collaborators.
    void Construct(AssetProviderService& assetProvider, CameraService& cameraService,
                   Storage::StorageService& storageService, AssetFactoryService& assetFactory);

    void LoadPlayer();
    // The spawn point LoadPlayer uses for the current save.
    Engine::Transform* ChooseSpawnPoint() const;
    Player::Caffe::PlayerCaffe* Player() const { return playerInstance.Get(); }

private:
    Engine::Ref<Engine::GameObject> playerInitialPoint;
    Engine::Ref<Engine::GameObject> playerFromSeaPoint;
    AssetProviderService* assetProvider = nullptr;
    CameraService* cameraService = nullptr;
    Storage::StorageService* storageService = nullptr;
    AssetFactoryService* assetFactory = nullptr;
    Engine::Ref<Player::Caffe::PlayerCaffe> playerInstance;
};

}  // namespace Content::Scripts::Services::Caffe
