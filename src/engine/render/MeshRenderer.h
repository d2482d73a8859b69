#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Draws a mesh at its object's transform with a material, multiplied by a per-object tint.
// Materials are shared between renderers until one asks for its own copy (Material()), so a hit
// flash on one fish does not light up the whole school.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Engine::Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool visible = true;

    // This renderer's own material: copied from the shared one on first use.
    Engine::Material& Material();
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return sharedMaterial; }
    // Replaces the material (the fade-out swap); the renderer's own copy is dropped.
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    // Makes `material` this renderer's own copy: Material() then changes it in place.
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    bool OwnsMaterial() const { return ownsMaterial; }
    // What gets drawn: the own copy if any, else the shared material (may be null: drawn white).
    const Engine::Material* DrawnMaterial() const { return sharedMaterial.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    std::shared_ptr<Engine::Material> sharedMaterial;
    bool ownsMaterial = false;
    int listIndex = -1;
};

}  // namespace Engine
