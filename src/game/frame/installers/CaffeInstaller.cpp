/*
 * Binds what the cafe scene needs to save and to copy templates; the factory is lazy, so it waits
 * for first use.
 */
#include "game/frame/installers/CaffeInstaller.h"

#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/storage/StorageSaver.h"

namespace Content::Scripts::Installers {

void CaffeInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Storage::StorageSaver>();
    container.Bind<Services::AssetFactoryService>().Lazy();
}

}  // namespace Content::Scripts::Installers
