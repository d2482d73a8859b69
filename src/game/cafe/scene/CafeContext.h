#pragma once

#include <functional>

namespace Engine {
class GameObject;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::SO {
class CurrencyAnimationSO;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services {
class AudioService;
class IInputService;
namespace Caffe {
class CameraService;
}
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Items {
class IHandOverFeedback;
class ItemTemplateLibrary;
}  // namespace Content::Scripts::Cafe::Items

namespace Content::Scripts::Cafe {

// The collaborators the cafe's scene components receive through their Construct operations.
struct CafeContext {
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Services::IInputService* inputService = nullptr;
    Services::Caffe::CameraService* cameraService = nullptr;
    Items::IHandOverFeedback* feedback = nullptr;
    const Items::ItemTemplateLibrary* itemTemplates = nullptr;
    // The player's money pickup.
    Player::Caffe::Wallet* wallet = nullptr;
    Services::AudioService* audioService = nullptr;
    const SO::CurrencyAnimationSO* currencyAnimation = nullptr;

    // Calls Construct on every cafe component of the tree (inactive parts included).
    void Inject(Engine::GameObject& root) const;
    std::function<void(Engine::GameObject&)> Injector() const {
        return [this](Engine::GameObject& root) { Inject(root); };
    }
};

}  // namespace Content::Scripts::Cafe
