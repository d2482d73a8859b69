#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"

#include <memory>

namespace Content::Scripts::Scopes {

// Holds the application container on the object the boot scene keeps across scene changes; the
// container, and every application service it created, lives exactly as long as that object.
class ProjectContext : public Engine::Component {
public:
    explicit ProjectContext(std::shared_ptr<void> keepAlive = nullptr) : keepAlive(std::move(keepAlive)) {}
    ~ProjectContext() override;

    Engine::Container& GetContainer() { return *container; }

private:
    // The configuration the bound assets live in; released after the container.
    std::shared_ptr<void> keepAlive;
    std::unique_ptr<Engine::Container> container = std::make_unique<Engine::Container>();
};

}  // namespace Content::Scripts::Scopes
