/*
 * Eases one follow point toward a goal, covering a share of the remaining way on each call.
 * UpdatePointMove works in the diver's local space and UpdatePointAim in world space; both start
 * from where the point stands, so changing between them does not make it jump. Before Init has
 * stored the settings and a point, both return without moving anything.
 */
#include "game/sea/player/PlayerFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/sea/player/PlayerSettings.h"

namespace Content::Scripts::Sea::Player {

namespace Math = Engine::Math;
using Engine::Vector3;

void PlayerFollow::Init(Engine::Transform& diver, PlayerSettings& settings, Engine::Transform* point) {
    transform = Engine::Ref<Engine::GameObject>(&diver.GetGameObject());
    playerSettings = &settings;
    followPoint = Engine::Ref<Engine::GameObject>(point ? &point->GetGameObject() : nullptr);
    if (!point) {
        Engine::Log::Error("PlayerFollow: no camera follow point; the camera stays where it is");
        return;
    }
    // Where it was in the world, so the camera glides onto the diver instead of jumping.
    point->SetParent(&diver, true);
}

float PlayerFollow::Step() const {
    // A follow speed of 5 and a frame of 0.02 s give 0.1, a tenth of the way; the clamp stops a
    // long frame at the goal.
    return playerSettings ? Math::Clamp01(playerSettings->FollowSpeed() * Engine::Time::DeltaTime()) : 0.0f;
}

void PlayerFollow::UpdatePointMove(const Engine::Vector2& direction) {
    Engine::Transform* point = FollowPoint();
    if (!point || !playerSettings) return;
    const float offset = playerSettings->FollowOffset();
    // Local x is mirrored: with an offset of 2, a stick at (1, 0) puts the goal at (-2, 0, 0). A
    // still stick brings the point back to the diver.
    followPos = Math::SqrMagnitude(direction) < StillThreshold
                    ? Vector3{0.0f}
                    : Vector3{-direction.x * offset, direction.y * offset, 0.0f};
    point->SetLocalPosition(Math::Lerp(point->LocalPosition(), followPos, Step()));
}

void PlayerFollow::UpdatePointAim(const Vector3& target) {
    Engine::Transform* point = FollowPoint();
    Engine::GameObject* diver = transform.Get();
    if (!point || !diver || !playerSettings) return;
    // The midpoint: a diver at x = 2 and a target at x = 6 put the goal at x = 4.
    followPos = (diver->GetTransform().Position() + target) * 0.5f;
    point->SetPosition(Math::Lerp(point->Position(), followPos, Step()));
}

}  // namespace Content::Scripts::Sea::Player
