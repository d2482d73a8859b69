/*
 * Moves the character by the stick, relative to the camera, and turns its model toward the way it
 * goes. Move reads the input, builds movementVector, lets Rotate use it, then hands the step to
 * the character controller. Construct supplies the input and camera services; until then Move does
 * nothing and Velocity is zero.
 */
#include "game/cafe/player/CharacterMovement.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/input/IInputService.h"

namespace Content::Scripts::Player::Caffe {

using Engine::Vector3;

// A null holder is allowed: the character then moves without turning.
CharacterMovement::CharacterMovement(Engine::CharacterController* controller, Engine::Transform* holder, float speed,
                                     float rotationSpeed)
    : characterController(controller),
      modelHolder(holder ? &holder->GetGameObject() : nullptr),
      speed(speed),
      rotationSpeed(rotationSpeed) {}

void CharacterMovement::Construct(Services::IInputService& input, Services::Caffe::CameraService& cameras) {
    inputService = &input;
    cameraService = &cameras;
}

// The raw stick in x and y, not a world velocity; speed and IsEnabled play no part in it.
Vector3 CharacterMovement::Velocity() const {
    if (!inputService) return Vector3{0.0f};
    const Engine::Vector2 axis = inputService->Axis();
    return {axis.x, axis.y, 0.0f};
}

void CharacterMovement::Move() {
    movementVector = Vector3{0.0f};
    if (!inputService) return;
    const Engine::Vector2 axis = inputService->Axis();
    const bool enabled = inputService->IsEnabled();
    if (Engine::Math::SqrMagnitude(axis) > AxisThreshold && enabled) {
        Engine::Camera* camera = cameraService ? cameraService->MainCamera() : nullptr;
        // Without a camera the stick steers in world space (up on the screen = +Z).
        Vector3 direction = camera ? camera->GetTransform().TransformDirection({axis.x, axis.y, 0.0f})
                                   : Vector3{axis.x, 0.0f, axis.y};
        // A pitched camera tilts the direction, and flattening shortens it. Normalizing and then
        // scaling by the stick's length restores the pace: a half push gives length 0.5 at any
        // pitch.
        direction.y = 0.0f;
        const float length = Engine::Math::Magnitude(direction);
        direction = length > 0.00001f ? direction / length : Vector3{0.0f};
        movementVector = direction * Engine::Math::Magnitude(axis);
        Rotate();
    }
    // Runs with a zero step too while the stick rests; disabled input skips the controller
    // entirely.
    if (enabled)
        if (auto* controller = characterController.Get()) controller->Move(speed * movementVector * Engine::Time::DeltaTime());
}

void CharacterMovement::Rotate() {
    Engine::GameObject* holder = modelHolder.Get();
    if (!holder || Engine::Math::SqrMagnitude(movementVector) <= 0.0f) return;
    Engine::Transform& t = holder->GetTransform();
    // Turn the forward a share of the way toward the movement direction, as a spherical step.
    const Vector3 from = t.Forward();
    const Vector3 to = Engine::Math::Normalized(movementVector);
    // Share of the remaining angle turned this frame: speed 10 at 0.02 s gives 0.2. The clamp
    // stops a long frame from overshooting.
    const float k = Engine::Math::Clamp01(rotationSpeed * Engine::Time::DeltaTime());
    const Engine::Quaternion turn =
        Engine::Math::Slerp(Engine::Math::Identity, Engine::Math::FromToRotation(from, to), k);
    Vector3 forward = turn * from;
    forward.y = 0.0f;
    // Flattening can leave almost nothing to normalize; the model then keeps its facing.
    if (Engine::Math::SqrMagnitude(forward) > 1e-8f) t.SetForward(Engine::Math::Normalized(forward));
}

}  // namespace Content::Scripts::Player::Caffe
