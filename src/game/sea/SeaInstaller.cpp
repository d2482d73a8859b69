#include "game/sea/SeaInstaller.h"

#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/storage/StorageSaver.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/pools/SeaPoolService.h"

namespace Content::Scripts::Installers {

void SeaInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Services::AssetFactoryService>().Lazy();
    BindService<Services::Sea::SeaPoolService>(container);
    BindService<Services::Sea::SeaDropService>(container);
    BindService<Services::Sea::SeaFishService>(container);
    container.Bind<Services::ExperienceService>().Lazy();
    container.Bind<Player::Caffe::Wallet>();
    container.Bind<Storage::StorageSaver>();
}

}  // namespace Content::Scripts::Installers
