#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/sea/bonus/BonusMoveSpeedSO.h"

namespace Engine {
class Rigidbody;
}
namespace Content::Scripts::Services {
class JoystickService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO::Upgrades {
class PlayerSeaUpgradeSO;
}

namespace Content::Scripts::Sea::Player {

class PlayerSettings;

// The diver's swimming in the x/y plane of the sea: the stick (or the keyboard when the stick is
// still) sets the body's velocity at once, with no easing, and the body model leans toward the
// steering direction, toward a fish being aimed at, or turns to face the boss. A speed bonus
// raises the speed for its duration. The diver's states call these every frame in their order.
class PlayerMovement {
public:
    // What the diver template sets.
    struct Parts {
        Engine::Rigidbody* rigidbody = nullptr;
        Engine::Transform* rotateTransform = nullptr;  // the body model that leans
        Engine::GameObject* moveBonusEffect = nullptr;  // shown while the speed bonus runs
        SO::Sea::BonusMoveSpeedSO bonusMoveSpeedSO;
    };

    // Squared stick deflection below which the stick counts as let go.
    static constexpr float StillThreshold = 1e-10f;

    PlayerMovement() = default;
    explicit PlayerMovement(const Parts& parts);

    // Stores the collaborators, hides the bonus effect, starts at the saved upgrade's speed.
    void Init(PlayerSettings& playerSettings, Services::JoystickService& joystickService,
              const SO::Upgrades::PlayerSeaUpgradeSO& upgrades, Storage::StorageService& storageService);
    // The move speed of the saved evolution level and step.
    float GetStartMoveSpeed() const;

    void MyInput();
    void Movement();
    void Rotate();
    void RotateDir(const Engine::Vector3& target);
    void RotateTarget(const Engine::Vector3& target);
    void ResetVelocity();
    void ResetRotation();

    void BonusMovement();
    void BonusUpdate();
    void BonusFinish();

    const Engine::Vector2& Direction() const { return direction; }
    // For the states and for tests that steer without a stick.
    void SetDirection(const Engine::Vector2& value) { direction = value; }
    float AnimScale() const { return animScale; }
    float MoveSpeed() const { return moveSpeed; }
    bool IsBonusRunning() const { return isBonusStart; }
    float BonusTimeLeft() const { return bonusDuration; }
    const Engine::Vector3& CurOffset() const { return curOffset; }
    const Engine::Vector3& TargetOffset() const { return targetOffset; }
    Engine::Transform* RotateTransform() const { return rotateTransform ? &rotateTransform->GetTransform() : nullptr; }

private:
    // Blends the four lean poses at (h, v), eases toward them and turns the body model.
    void Lean(float h, float v, bool still, float rate);
    void ShowBonusEffect(bool value);

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::GameObject> rotateTransform;
    Engine::Ref<Engine::GameObject> moveBonusEffect;
    SO::Sea::BonusMoveSpeedSO bonusMoveSpeedSO;
    PlayerSettings* playerSettings = nullptr;
    Services::JoystickService* joystickService = nullptr;
    const SO::Upgrades::PlayerSeaUpgradeSO* upgrades = nullptr;
    Storage::StorageService* storageService = nullptr;

    Engine::Vector2 direction{0.0f};
    float moveSpeed = 0.0f;
    float animScale = 1.0f;
    float bonusDuration = 0.0f;
    float lastValue = 0.0f;  // the diver's own speed, remembered while a bonus runs
    bool isBonusStart = false;
    Engine::Vector3 curOffset{0.0f};
    Engine::Vector3 targetOffset{0.0f};
};

}  // namespace Content::Scripts::Sea::Player
