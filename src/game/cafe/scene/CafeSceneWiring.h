#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/input/IInputService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/cafe/scene/CafeAreasBuilder.h"
#include "game/cafe/scene/CafeContext.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/config/CurrencyDispenseSO.h"

#include <memory>

namespace Content::Scripts::Player::Caffe {
class Wallet;
class CurrencyDispenseService;
}  // namespace Content::Scripts::Player::Caffe
namespace Content::Scripts::Services {
class ExperienceService;
class AssetProviderService;
class AudioService;
class HapticService;
class IInputService;
namespace Caffe {
class CameraService;
class PlayerService;
}  // namespace Caffe
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Area {
class CafeService;
}
namespace Content::Scripts::Cafe::Items {
class IHandOverFeedback;
}

namespace Content::Scripts::Cafe::Scene {

// The cafe's working parts that need the scene's services: built once the cafe's container has
// started, before the cafe's first frame. The areas with their markers and kitchens, the fixtures
// of the layout, and the collaborators of the area registry, the coin stream and the player spawner.
class CafeSceneWiring : public Engine::Injectable<CafeSceneWiring> {
public:
    CafeSceneWiring(CafeLayout layout, CafeSceneTuning tuning);
    ~CafeSceneWiring() override;

    void Construct(Player::Caffe::Wallet& wallet, Content::Scripts::Storage::StorageService& storageService,
                   Services::IInputService& inputService, Player::Caffe::CurrencyDispenseService& currencyDispenseService,
                   Services::Caffe::CameraService& cameraService, Area::CafeService& cafeService,
                   Services::Caffe::PlayerService& playerService,
                   Services::AssetProviderService& assetProvider, Services::AudioService& audioService,
                   Services::HapticService& hapticService);

    const CafeLayout& Layout() const { return layout; }
    const CafeAreasBuilder::Built& Areas() const { return built; }
    const Items::ItemTemplateLibrary& ItemTemplates() const { return itemTemplates; }

private:
    void BuildFixtures(Engine::World& world, const CafeAreasBuilder::Services& services);
    Markers::MarkerView* BuildMarkerView(Markers::Marker& marker);

    CafeLayout layout;
    CafeSceneTuning tuning;
    CafeContext context;
    Items::ItemTemplateLibrary itemTemplates;
    std::unique_ptr<Items::IHandOverFeedback> feedback;
    // The tuning's coin flight with the coin the scene builds; lives with the scene.
    SO::CurrencyDispenseSO currencyDispense;
    CafeAreasBuilder::Built built;
    bool wired = false;
};

}  // namespace Content::Scripts::Cafe::Scene
