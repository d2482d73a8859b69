#include "game/cafe/scene/CaffeInstaller.h"

#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/items/ServiceHandOverFeedback.h"
#include "game/frame/input/JoystickService.h"
#include "game/cafe/input/MobileInputService.h"
#include "game/cafe/passive/PassiveCafeService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/rewards/RewardService.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/storage/StorageSaver.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Installers {

// The cafe's rows in their table order; the cafe screens, the tasks, the rewards and the passive
// cafe take their places between them as they arrive.
void CaffeInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Cafe::Visitors::VisitorFactory>().Lazy();
    BindService<Cafe::Visitors::VisitorsService>(container);
    BindService<Cafe::Area::CafeService>(container);
    BindService<Player::Caffe::CurrencyDispenseService>(container);
    BindService<Services::JoystickService>(container);
    BindService<Services::Caffe::CameraService>(container);
    BindService<Services::Caffe::PlayerService>(container);
    BindService<Services::Caffe::CaffeUIService>(container);
    BindService<Services::Caffe::TasksService>(container);
    container.Bind<Services::ExperienceService>().Lazy();
    container.Bind<Player::Caffe::Wallet>();
    container.Bind<Storage::StorageSaver>();
    container.Bind<Services::AssetFactoryService>().Lazy();
    container.Bind<Services::IInputService, Services::MobileInputService>();
    container.Bind<Services::Caffe::RewardService>().AlsoAs<IDisposable>();
    container.Bind<Services::Caffe::PassiveCafeService>().Lazy();
    // Hand-overs buzz and tap through the application's haptics and audio, when there are any.
    container.Bind<Cafe::Items::IHandOverFeedback, Cafe::Items::ServiceHandOverFeedback>();
}

}  // namespace Content::Scripts::Installers
