#include "game/sea/SeaInstaller.h"

#include "game/frame/input/JoystickService.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/storage/StorageSaver.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/player/PlayerService.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/SeaUiService.h"

namespace Content::Scripts::Installers {

// The sea's rows in their table order; the pools, the diver and its camera, the drops, the fish,
// the screens, the oxygen and the end of the dive take their places between them as they arrive.
void SeaInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Services::AssetFactoryService>().Lazy();
    BindService<Services::Sea::SeaPoolService>(container);
    BindService<Services::Sea::PlayerService>(container);
    BindService<Services::Sea::CameraService>(container);
    BindService<Services::JoystickService>(container);
    BindService<Services::Sea::SeaDropService>(container);
    BindService<Services::Sea::SeaFishService>(container);
    BindService<Services::Sea::SeaUiService>(container);
    // The drops send oxygen loot to the supply through its bubble interface.
    container.BindComponent<Sea::Oxygen::SeaOxygenService>(GetGameObject()).AlsoAs<Sea::Drops::ISeaOxygenDrops>();
    BindService<Sea::Transition::SeaTransitionService>(container);
    BindService<Sea::Level::SeaLevelService>(container);
    container.Bind<Services::ExperienceService>().Lazy();
    container.Bind<Player::Caffe::Wallet>();
    container.Bind<Storage::StorageSaver>();
}

}  // namespace Content::Scripts::Installers
