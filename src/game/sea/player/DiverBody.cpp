/*
 * Holds the diver's swimming, rig, animation and camera-follow parts in one component and starts
 * three of them from shared settings once the scene's services are known.
 */
#include "game/sea/player/DiverBody.h"

#include "engine/core/Log.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/player/PlayerSettings.h"

namespace Content::Scripts::Sea::Player {

DiverBody::DiverBody(Parts parts)
    : settings(parts.settings),
      meshFlash(parts.meshFlash),
      movement(std::move(parts.movement)),
      rig(std::move(parts.rig)),
      animator(std::move(parts.animator)) {}

void DiverBody::Init(Services::JoystickService& joystick, const SO::Upgrades::PlayerSeaUpgradeSO& upgrades,
                     Storage::StorageService& storage, Engine::Transform* cameraFollowPoint) {
    // Settings are held by a Ref, so they are looked up once here; without them the method leaves
    // early, and movement, follow and rig stay as built.
    PlayerSettings* tuning = settings.Get();
    if (!tuning) {
        Engine::Log::Error("DiverBody: the diver has no settings; it cannot swim");
        return;
    }
    movement.Init(*tuning, joystick, upgrades, storage);
    follow.Init(GetTransform(), *tuning, cameraFollowPoint);
    rig.Init(*tuning);
}

}  // namespace Content::Scripts::Sea::Player
