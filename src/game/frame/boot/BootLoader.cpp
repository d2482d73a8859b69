/*
 * Starts the game as soon as its services are injected: the frame rate is set first, then the
 * configured cafe scene is requested.
 */
#include "game/frame/boot/BootLoader.h"

#include "engine/core/Time.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/SceneService.h"

namespace Content::Scripts {

void BootLoader::Construct(Services::SceneService& sceneService, Services::AssetProviderService& assetProviderService) {
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    sceneService.LoadScene(assetProviderService.GameData().CaffeSceneName());
}

}  // namespace Content::Scripts
