#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sea/player/PlayerAnimator.h"
#include "game/sea/player/PlayerFollow.h"
#include "game/sea/player/PlayerMovement.h"
#include "game/sea/player/PlayerRig.h"

namespace Content::Scripts::Services {
class JoystickService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}
namespace Content::Scripts::Sea::Effects {
class MeshFlash;
}

namespace Content::Scripts::Sea::Player {

class PlayerSettings;

// The diver's body as its template builds it: the parts that swim, lean, aim, animate and lead the
// camera, with their tuning and the hit flash. The diver's aggregate drives them from its states.
class DiverBody : public Engine::Component {
public:
    struct Parts {
        PlayerSettings* settings = nullptr;
        Content::Scripts::Sea::Effects::MeshFlash* meshFlash = nullptr;
        PlayerMovement movement;
        PlayerRig rig;
        PlayerAnimator animator;
    };

    explicit DiverBody(Parts parts);

    // The movement, follow point and rig get their collaborators; the aim starts let go.
    void Init(Services::JoystickService& joystick, const SO::Upgrades::PlayerSeaUpgradeSO& upgrades,
              Storage::StorageService& storage, Engine::Transform* cameraFollowPoint);

    PlayerSettings* Settings() const { return settings.Get(); }
    Content::Scripts::Sea::Effects::MeshFlash* Flash() const { return meshFlash.Get(); }
    PlayerMovement& Movement() { return movement; }
    PlayerRig& Rig() { return rig; }
    PlayerAnimator& Animator() { return animator; }
    PlayerFollow& Follow() { return follow; }

private:
    Engine::Ref<PlayerSettings> settings;
    Engine::Ref<Content::Scripts::Sea::Effects::MeshFlash> meshFlash;
    PlayerMovement movement;
    PlayerRig rig;
    PlayerAnimator animator;
    PlayerFollow follow;
};

}  // namespace Content::Scripts::Sea::Player
