#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>

namespace Content::Scripts::Services {
class AssetProviderService;
}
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
class PlayerService : public Engine::Component {
public:
    // Gives a copied template its collaborators before it wakes up.
    using Injector = std::function<void(Engine::GameObject&)>;

    PlayerService(Engine::Transform* playerInitialPoint, Engine::Transform* playerFromSeaPoint);

    void Construct(AssetProviderService& assetProvider, CameraService& cameraService,
                   Storage::StorageService& storageService, Injector injector);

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
    Injector injector;
    Engine::Ref<Player::Caffe::PlayerCaffe> playerInstance;
};

}  // namespace Content::Scripts::Services::Caffe
