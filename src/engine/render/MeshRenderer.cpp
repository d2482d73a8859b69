/*
 * Handles copy-on-write for a renderer's material: ownsMaterial says whether sharedMaterial may be
 * edited in place, so the pointer and the flag must change together.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderList.h"

namespace Engine {

Engine::Material& MeshRenderer::Material() {
    if (!sharedMaterial) {
        sharedMaterial = std::make_shared<Engine::Material>();
        ownsMaterial = true;
    } else if (!ownsMaterial) {
        // Cloning repoints this renderer alone; others holding the old pointer keep it unchanged.
        sharedMaterial = sharedMaterial->Clone();
        ownsMaterial = true;
    }
    return *sharedMaterial;
}

void MeshRenderer::OnEnable() { GetWorld().GetSystem<RenderList>().Add(*this); }
void MeshRenderer::OnDisable() { GetWorld().GetSystem<RenderList>().Remove(*this); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    sharedMaterial = std::move(material);
    ownsMaterial = false;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    sharedMaterial = std::move(material);
    // Null is not owned; Material() then makes a default one.
    ownsMaterial = sharedMaterial != nullptr;
}

}  // namespace Engine
