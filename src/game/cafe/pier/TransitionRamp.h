#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace Engine
namespace Content::Scripts::Services {
class AssetProviderService;
class AudioService;
class IInputService;
class LevelSelectorService;
class SceneService;
namespace Caffe {
class CameraService;
class PlayerService;
}  // namespace Caffe
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}

namespace Content::Scripts::Cafe::Transition {

class Pier;

// The way from the cafe into the sea: walking down the ramp switches to the ramp camera, changes
// the character into its diving look and splashes; a pier that fills up starts the dive, in which
// the character turns to the water, jumps in, and the sea scene of the chosen level loads.
//
//   With the defaults: the turn ends at 0.25 s, the jump runs 1.25 s to 1.75 s, the sea loads at 2.5 s.
class TransitionRamp : public Engine::Injectable<TransitionRamp> {
public:
    static constexpr float TurnDuration = 0.25f;  // seconds to face the water
    static constexpr float JumpDuration = 0.5f;   // seconds in the air
    static constexpr float LoadDelay = 2.5f;      // seconds from the start of the dive to the sea's load
    static constexpr float LookDistance = 100.0f;  // world units ahead of the dive point the character faces

    struct Parts {
        std::vector<Pier*> piers;  // index = sea level order
        float progressDuration = 2.5f;  // seconds to stand on a pier
        Items::InputTrigger* cameraTransitionTrigger = nullptr;
        Items::InputTrigger* dressUpTrigger = nullptr;
        Items::InputTrigger* splashTrigger = nullptr;
        Engine::ParticleSystem* splashEffect = nullptr;
        Engine::Transform* divePoint = nullptr;
        Engine::Ease jumpEase = Engine::Ease::OutQuad;
        float jumpForce = 1.5f;  // height of the jump arc, world units
        float delay = 1.0f;      // seconds from facing the water to the jump
    };
    // Scene data; the ramp camera is the camera service's.
    void SetData(const Parts& parts);
    // Audio is optional (a silent splash without it).
    void Construct(Services::SceneService& sceneService, Services::AssetProviderService& assetProvider,
                   Services::IInputService& inputService, Services::Caffe::PlayerService& playerService,
                   Services::Caffe::CameraService& cameraService, Services::LevelSelectorService& levelSelector,
                   Services::AudioService* audioService, Content::Scripts::Storage::StorageService& storageService);

    void Init();
    // The pier of a sea level; past the end, the last one. None (logged once) when there are no piers.
    Pier* GetPier(int index);
    bool IsEntered() const { return isEntered; }

    void StartTransition();
    void UndoTransition();
    void SwitchPlayerSkin();
    void PlaySplashEffect();
    void EnterToSea();

    const std::vector<Engine::Ref<Pier>>& Piers() const { return piers; }

private:
    Engine::Routine Transition();

    std::vector<Engine::Ref<Pier>> piers;
    float progressDuration = 2.5f;
    Engine::Ref<Items::InputTrigger> cameraTransitionTrigger;
    Engine::Ref<Items::InputTrigger> dressUpTrigger;
    Engine::Ref<Items::InputTrigger> splashTrigger;
    Engine::Ref<Engine::ParticleSystem> splashEffect;
    Engine::Ref<Engine::GameObject> divePoint;
    Engine::Ease jumpEase = Engine::Ease::OutQuad;
    float jumpForce = 1.5f;
    float delay = 1.0f;
    bool isEntered = false;
    bool warnedNoPiers = false;

    Services::SceneService* sceneService = nullptr;
    Services::AssetProviderService* assetProvider = nullptr;
    Services::IInputService* inputService = nullptr;
    Services::Caffe::PlayerService* playerService = nullptr;
    Services::Caffe::CameraService* cameraService = nullptr;
    Services::LevelSelectorService* levelSelector = nullptr;
    Services::AudioService* audioService = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Content::Scripts::Cafe::Transition
