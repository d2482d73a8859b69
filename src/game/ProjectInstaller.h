#pragma once

#include "game/frame/installers/MonoBinder.h"

namespace Content::Scripts::Installers {

// Application lifetime: services that survive every scene change.
class ProjectInstaller : public MonoBinder {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Content::Scripts::Installers
