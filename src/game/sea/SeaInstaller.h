#pragma once

#include "game/frame/installers/MonoBinder.h"

namespace Content::Scripts::Installers {

// Sea-scene lifetime: the dive's services, created when the sea loads and gone when it unloads.
class SeaInstaller : public MonoBinder {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Content::Scripts::Installers
