#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class CharacterController;
}

namespace Content::Scripts::Services {
class IInputService;
namespace Caffe {
class CameraService;
}
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Player::Caffe {

// Walks the character where the stick points as seen through the camera and turns its model.
class CharacterMovement : public Engine::Injectable<CharacterMovement> {
public:
    static constexpr float AxisThreshold = 0.001f;

    CharacterMovement(Engine::CharacterController* characterController, Engine::Transform* modelHolder, float speed,
                      float rotationSpeed);

    void Construct(Services::IInputService& inputService, Services::Caffe::CameraService& cameraService);

    // One frame of walking; called by the player.
    void Move();
    // The raw stick deflection (x, y, 0), not the world velocity.
    Engine::Vector3 Velocity() const;
    Engine::Transform* ModelHolder() const { return modelHolder ? &modelHolder->GetTransform() : nullptr; }
    const Engine::Vector3& MovementVector() const { return movementVector; }
    float Speed() const { return speed; }

private:
    void Rotate();

    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::GameObject> modelHolder;
    float speed;
    float rotationSpeed;
    Services::IInputService* inputService = nullptr;
    Services::Caffe::CameraService* cameraService = nullptr;
    Engine::Vector3 movementVector{0.0f};
};

}  // namespace Content::Scripts::Player::Caffe
