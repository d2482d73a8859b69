/*
 * Hands out visitors from a pool and takes them back. Init stores the spawn point and builds the
 * pool around three callbacks: one makes a visitor from the template, one dresses and shows it,
 * one clears and hides it. SpawnVisitor and Despawn go through that pool, so Init has to succeed
 * first; until then spawning returns null and despawning does nothing.
 */
#include "game/cafe/visitors/VisitorFactory.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"

namespace Content::Scripts::Cafe::Visitors {

VisitorFactory::VisitorFactory(Services::AssetProviderService& provider, Services::ExperienceService& experience,
                               Services::AssetFactoryService& factory)
    : assetProvider(provider), experienceService(experience), assetFactory(factory) {}

VisitorFactory::~VisitorFactory() = default;

void VisitorFactory::Init(Engine::Transform* point) {
    if (visitorsPool) {
        Engine::Log::Error("VisitorFactory: Init called twice; the pool stays as it is");
        return;
    }
    // Set before the pool is built, because InstantiateVisitor reads it. A null point is accepted:
    // new visitors are then made at the origin.
    spawnpoint = Engine::Ref<Engine::GameObject>(point ? &point->GetGameObject() : nullptr);
    if (!assetProvider.GameData().GetAssetLibrary().VisitorTemplate) {
        Engine::Log::Error("VisitorFactory: the asset library has no visitor template; no visitors will come");
        return;
    }
    // The callbacks capture `this`, so the factory must stay at one address while the pool lives.
    visitorsPool = std::make_unique<Pool::AbstractPool<Visitor*>>(
        InitialPoolSize, [this] { return InstantiateVisitor(); }, [this](Visitor* v) { InitVisitor(v); },
        [this](Visitor* v) { ReturnVisitor(v); });
}

Visitor* VisitorFactory::SpawnVisitor() {
    if (!visitorsPool) {
        Engine::Log::Error("VisitorFactory: no visitor pool (not initialised, or no template)");
        return nullptr;
    }
    return visitorsPool->Get();
}

void VisitorFactory::Despawn(Visitor& visitor) {
    if (!visitorsPool) return;
    // A visitor given back twice would wait twice in the pool and be handed to two owners.
    if (!visitor.GetGameObject().ActiveSelf()) {
        Engine::Log::Warning("VisitorFactory: '{}' is already back in the pool", visitor.GetGameObject().Name());
        return;
    }
    visitorsPool->Return(&visitor);
}

Visitor* VisitorFactory::InstantiateVisitor() {
    const Engine::GameObject* point = spawnpoint.Get();
    const Engine::Vector3 position = point ? point->GetTransform().Position() : Engine::Vector3{0.0f};
    return assetFactory.InstantiateAndInject<Visitor>(assetProvider.GameData().GetAssetLibrary().VisitorTemplate,
                                                      position, Engine::Math::Identity);
}

void VisitorFactory::InitVisitor(Visitor* visitor) {
    if (!visitor) return;
    // A reused visitor may still stand where its last life ended, so it is moved and dressed
    // before it is shown.
    if (const Engine::GameObject* point = spawnpoint.Get()) visitor->GetTransform().SetPosition(point->GetTransform().Position());
    visitor->SetNewSkin();
    visitor->GetGameObject().SetActive(true);
}

void VisitorFactory::ReturnVisitor(Visitor* visitor) {
    if (!visitor) return;
    // Nothing of this life may reach the next one: not a seat call, not a walk out.
    visitor->CancelPending();
    // Hidden before the look comes off, so the bare template is not seen in between.
    visitor->GetGameObject().SetActive(false);
    visitor->ResetSkin();
}

}  // namespace Content::Scripts::Cafe::Visitors
