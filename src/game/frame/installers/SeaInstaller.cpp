/*
 * Binds what the sea scene needs to copy templates and to save; the factory is lazy, so it waits
 * for first use.
 */
#include "game/frame/installers/SeaInstaller.h"

#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/storage/StorageSaver.h"

namespace Content::Scripts::Installers {

void SeaInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Services::AssetFactoryService>().Lazy();
    container.Bind<Storage::StorageSaver>();
}

}  // namespace Content::Scripts::Installers
