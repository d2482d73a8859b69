#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts {

namespace Services {
class AssetProviderService;
class SceneService;
}  // namespace Services

// The boot scene's component: sets the frame rate and moves on to the cafe.
class BootLoader : public Engine::Injectable<BootLoader> {
public:
    static constexpr int TargetFrameRate = 60;

    void Construct(Services::SceneService& sceneService, Services::AssetProviderService& assetProviderService);
};

}  // namespace Content::Scripts
