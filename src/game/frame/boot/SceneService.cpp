/*
 * Tells listeners first, then asks the world to switch, so even a refused name raises the event.
 */
#include "game/frame/boot/SceneService.h"

#include "engine/core/World.h"

namespace Content::Scripts::Services {

bool SceneService::LoadScene(const std::string& sceneName) {
    if (!OnSceneLoading.Empty()) OnSceneLoading.Invoke();
    return GetWorld().LoadScene(sceneName);
}

}  // namespace Content::Scripts::Services
