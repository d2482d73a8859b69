/*
 * Measures an item's mesh in world space and sets off its animator's trigger, through references
 * that may be empty.
 */
#include "game/items/ResourceItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <limits>

namespace Content::Scripts::Cafe::Items {

using Engine::Vector3;

Vector3 ResourceItem::GetMeshSize() const {
    Engine::MeshRenderer* renderer = mesh.Get();
    if (!renderer || !renderer->mesh) return Vector3{0.0f};
    const Vector3 lo = renderer->mesh->BoundsMin();
    const Vector3 hi = renderer->mesh->BoundsMax();
    const Engine::Matrix4& m = renderer->GetTransform().LocalToWorldMatrix();
    Vector3 minW{std::numeric_limits<float>::max()};
    Vector3 maxW{std::numeric_limits<float>::lowest()};
    // Bits 0, 1 and 2 of the counter choose high or low x, y and z: corner 5 (binary 101) is hi.x,
    // lo.y, hi.z. All eight are transformed because rotation can make any of them the extreme.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
        const Vector3 world = Vector3(m * Engine::Vector4(local, 1.0f));
        minW = glm::min(minW, world);
        maxW = glm::max(maxW, world);
    }
    return maxW - minW;
}

void ResourceItem::SetProcessed() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(ProcessedHash);
}

}  // namespace Content::Scripts::Cafe::Items
