#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace Content::Scripts::Services {

// Application-lifetime scene switching, in single mode.
class SceneService : public Engine::Component {
public:
    // Raised at the start of every LoadScene, before the scene is replaced.
    Engine::Event<> OnSceneLoading;

    // The current scene and its services are destroyed at the end of this frame and the named
    // scene replaces it. False (with the engine's error line) for a name the build does not have.
    bool LoadScene(const std::string& sceneName);
};

}  // namespace Content::Scripts::Services
