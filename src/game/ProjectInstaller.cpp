/*
 * Registers the application-lifetime services with the container it is given, some through
 * BindService and the others through the container's own Bind.
 */
#include "game/ProjectInstaller.h"

#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/storage/StorageDB.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Installers {
void ProjectInstaller::InstallBindings(Engine::Container& container) {
    BindService<Services::SceneService>(container);
    BindService<Storage::StorageService>(container);
    container.Bind<Storage::StorageDB>();
    BindService<Services::AssetProviderService>(container);
    container.Bind<Services::LevelSelectorService>();
    BindService<Services::HapticService>(container);
    // Copies made for the application's own objects (the effect sources) are wired from here.
    container.Bind<Services::AssetFactoryService>().Lazy();
    // AudioService's Construct takes the StorageService and the AssetFactoryService, both bound
    // above, so removing either binding leaves it without a dependency from this installer.
    BindService<Services::AudioService>(container);
}

}  // namespace Content::Scripts::Installers
