#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/ResourceItemSO.h"

#include <memory>

namespace Content::Scripts::Cafe::Items {

// A visible item (a fish or a banknote) that sits in a stack and flies between stacks.
class ResourceItem : public Engine::Component {
public:
    static constexpr int ProcessedHash = Engine::Animator::StringToHash("Processed");

    ResourceItem() = default;
    explicit ResourceItem(Engine::MeshRenderer* mesh, Engine::Animator* animator = nullptr)
        : mesh(mesh), animator(animator) {}

    void Init(const SO::ResourceItemSO* itemConfig) { config = itemConfig; }
    const SO::ResourceItemSO* Config() const { return config; }

    // Size of the mesh's world-space bounding box; zero without a mesh.
    Engine::Vector3 GetMeshSize() const;

    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }

    // Fires "Processed" on the animator, if the item has one.
    void SetProcessed();

    // The part that gives the item its size (a fish's plate, a coin); none without one.
    Engine::MeshRenderer* Mesh() const { return mesh.Get(); }
    void SetMesh(Engine::MeshRenderer* renderer) { mesh = renderer; }
    void SetAnimator(Engine::Animator* value) { animator = value; }

private:
    Engine::Ref<Engine::MeshRenderer> mesh;
    Engine::Ref<Engine::Animator> animator;
    const SO::ResourceItemSO* config = nullptr;
    int amount = 0;
};

}  // namespace Content::Scripts::Cafe::Items
