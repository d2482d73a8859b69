#pragma once

#include "engine/core/Object.h"
#include "game/frame/pool/AbstractPool.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services {
class AssetFactoryService;
class AssetProviderService;
class ExperienceService;
}  // namespace Content::Scripts::Services

namespace Content::Scripts::Cafe::Visitors {

class Visitor;

// Every visitor of the cafe scene comes from here: a pool of 20 ("Visitor Pool") made from the
// game data's visitor template, wired by the scene's container, grown on demand and reused first
// in, first out. A visitor handed out stands at the spawn point with a fresh look; one given back
// is hidden, stripped of its look and of whatever it was still about to do.
//
//   factory.Init(spawnpoint);  Visitor* v = factory.SpawnVisitor();  ...  factory.Despawn(*v);
class VisitorFactory {
public:
    static constexpr int InitialPoolSize = 20;

    VisitorFactory(Services::AssetProviderService& assetProvider, Services::ExperienceService& experienceService,
                   Services::AssetFactoryService& assetFactory);
    ~VisitorFactory();
    VisitorFactory(const VisitorFactory&) = delete;
    VisitorFactory& operator=(const VisitorFactory&) = delete;

    void Init(Engine::Transform* spawnpoint);
    // Null (logged) before Init or without a visitor template.
    Visitor* SpawnVisitor();
    void Despawn(Visitor& visitor);

    // Pool callbacks.
    Visitor* InstantiateVisitor();
    void InitVisitor(Visitor* visitor);
    void ReturnVisitor(Visitor* visitor);

    bool IsInitialized() const { return static_cast<bool>(visitorsPool); }
    size_t IdleCount() const { return visitorsPool ? visitorsPool->IdleCount() : 0; }
    Engine::Transform* PoolRoot() const { return visitorsPool ? visitorsPool->PoolRoot() : nullptr; }
    Services::ExperienceService& Experience() const { return experienceService; }

private:
    Services::AssetProviderService& assetProvider;
    Services::ExperienceService& experienceService;
    Services::AssetFactoryService& assetFactory;
    std::unique_ptr<Pool::AbstractPool<Visitor*>> visitorsPool;
    Engine::Ref<Engine::GameObject> spawnpoint;
};

}  // namespace Content::Scripts::Cafe::Visitors
