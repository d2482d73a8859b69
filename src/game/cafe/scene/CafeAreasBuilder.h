#pragma once

#include "game/cafe/scene/CafeLayout.h"

#include <functional>
#include <vector>

namespace Engine {
class World;
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class IInputService;
class AudioService;
class HapticService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Player::Caffe {
class Wallet;
class CurrencyDispenseService;
}  // namespace Content::Scripts::Player::Caffe
namespace Content::Scripts::SO {
class PurchaseAnimationSO;
}
namespace Content::Scripts::Cafe::Items {
class IHandOverFeedback;
class ItemTemplateLibrary;
}  // namespace Content::Scripts::Cafe::Items
namespace Content::Scripts::Cafe::Markers {
class Marker;
class MarkerView;
}  // namespace Content::Scripts::Cafe::Markers
namespace Content::Scripts::Cafe::Area {
class BaseArea;
class CafeService;
}  // namespace Content::Scripts::Cafe::Area

namespace Content::Scripts::Cafe {

// Builds the purchasable areas of a cafe layout (their models' holders, floor markers on zones
// the player steps on, the kitchens' stacks, spots and converters) and the area registry over
// them, in the layout's order. The collaborators are handed in; audio, haptics and the coin
// stream may be missing.
class CafeAreasBuilder {
public:
    struct Services {
        Content::Scripts::Storage::StorageService* storageService = nullptr;
        Player::Caffe::Wallet* wallet = nullptr;
        Content::Scripts::Services::IInputService* inputService = nullptr;
        Player::Caffe::CurrencyDispenseService* currencyDispenseService = nullptr;
        Content::Scripts::Services::AudioService* audioService = nullptr;
        Content::Scripts::Services::HapticService* hapticService = nullptr;
        Items::IHandOverFeedback* feedback = nullptr;
        const Items::ItemTemplateLibrary* itemTemplates = nullptr;
        // Optional looks: the marker's price view, built on the marker's object, and the area's
        // models, built under its model holder (shown once the area is bought).
        std::function<Markers::MarkerView*(Markers::Marker&)> markerView;
        std::function<void(const CafeLayout::Area&, Engine::Transform& modelHolder)> dressArea;
    };

    struct Built {
        std::vector<Area::BaseArea*> areas;  // layout order
    };

    static constexpr float MarkerZoneSize = 1.8f;

    // The registry component goes on `registryObject` (the one already there, if any); its
    // Construct is left to the caller (the cafe's container or a test).
    static Built Build(Engine::World& world, const CafeLayout& layout, const Services& services,
                       const SO::PurchaseAnimationSO* purchaseAnimation, Engine::GameObject& registryObject);
};

}  // namespace Content::Scripts::Cafe
