#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AssetProviderService;
class AudioService;
class HapticService;
class JoystickService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}
namespace Content::Scripts::Sea::Transition {
class SeaTransitionService;
}
namespace Content::Scripts::Sea::Oxygen {
class SeaOxygenService;
}
namespace Content::Scripts::Sea::Level {
class SeaLevelService;
}
namespace Content::Scripts::Sea::Player {
class DiverBody;
class PlayerSea;
}  // namespace Content::Scripts::Sea::Player

namespace Content::Scripts::Services::Sea {

class CameraService;
class SeaFishService;
class SeaPoolService;

// Spawns the sea's one diver while the sea's services are being wired, before the level is built:
// a plain copy of the diver template at the spawn point, upright, whose parts then get the
// camera's follow point, the stick, the saved upgrades and the save, and whose gun and target search
// get the sea's pools and fish registry.
class PlayerService : public Engine::Injectable<PlayerService> {
public:
    explicit PlayerService(Engine::Transform* spawnPoint);

    void Construct(CameraService& cameraService, JoystickService& joystickService,
                   AssetProviderService& assetProviderService, Storage::StorageService& storageService,
                   const SO::Upgrades::PlayerSeaUpgradeSO& upgrades, HapticService* hapticService,
                   AudioService* audioService, SeaFishService* seaFishService = nullptr,
                   SeaPoolService* seaPoolService = nullptr,
                   Content::Scripts::Sea::Oxygen::SeaOxygenService* oxygenService = nullptr,
                   Content::Scripts::Sea::Transition::SeaTransitionService* transitionService = nullptr,
                   Content::Scripts::Sea::Level::SeaLevelService* seaLevelService = nullptr);

    // The spawned diver; none when the game data has no diver template.
    Content::Scripts::Sea::Player::DiverBody* Diver() const { return diver.Get(); }
    // The spawned diver as the dive's actors see it; none without a diver.
    Content::Scripts::Sea::Player::PlayerSea* PlayerSea() const;
    Engine::Transform* SpawnPoint() const { return spawnPoint ? &spawnPoint->GetTransform() : nullptr; }

private:
    Engine::Ref<Engine::GameObject> spawnPoint;
    Engine::Ref<Content::Scripts::Sea::Player::DiverBody> diver;
    HapticService* hapticService = nullptr;
    AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Services::Sea
