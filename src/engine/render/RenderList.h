#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine {

class MeshRenderer;
class SpriteRenderer;
class BlobShadow;

// The drawable components that are active and enabled right now. Renderers join in OnEnable and
// leave in OnDisable, so a frame walks exactly what is drawn instead of searching every object.
class RenderList : public WorldSystem {
public:
    explicit RenderList(World&) {}

    const std::vector<MeshRenderer*>& Meshes() const { return meshes; }
    const std::vector<SpriteRenderer*>& Sprites() const { return sprites; }
    const std::vector<BlobShadow*>& Shadows() const { return shadows; }

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(SpriteRenderer& r);
    void Remove(SpriteRenderer& r);
    void Add(BlobShadow& r);
    void Remove(BlobShadow& r);

private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T& r);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& r);

    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<BlobShadow*> shadows;
};

}  // namespace Engine
