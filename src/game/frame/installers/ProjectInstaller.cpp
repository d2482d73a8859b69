#include "game/frame/installers/ProjectInstaller.h"

#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/storage/StorageDB.h"
#include "game/frame/storage/StorageService.h"

#include <memory>
#include <type_traits>

namespace Content::Scripts::Installers {
namespace {

// StorageService takes its collaborators through Construct but is a plain component, so the
// container would not call it; this eager binding, right after it, wires it at its place in the
// order (loading the save before anything else of the game exists).
struct StorageServiceWiring {};

void BindStorageServiceWiring(Engine::Container& container) {
    if constexpr (!std::is_base_of_v<Engine::InjectTarget, Storage::StorageService>) {
        container.BindFactory<StorageServiceWiring>([](Engine::Container& c) {
            auto& storage = c.Resolve<Storage::StorageService>();
            storage.Construct(c.Resolve<Storage::StorageDB>(), c.Resolve<Services::SceneService>());
            return std::make_unique<StorageServiceWiring>();
        });
    }
}

}  // namespace

void ProjectInstaller::InstallBindings(Engine::Container& container) {
    BindService<Services::SceneService>(container);
    BindService<Storage::StorageService>(container);
    BindStorageServiceWiring(container);
    container.Bind<Storage::StorageDB>();
    BindService<Services::AssetProviderService>(container);
    container.Bind<Services::LevelSelectorService>();
}

}  // namespace Content::Scripts::Installers
