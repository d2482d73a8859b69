#pragma once

#include "game/frame/installers/MonoBinder.h"

namespace Content::Scripts::Installers {

// Cafe-scene lifetime: the cafe's services, created when the cafe loads and gone when it unloads.
class CaffeInstaller : public MonoBinder {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Content::Scripts::Installers
