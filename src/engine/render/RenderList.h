#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine {

class MeshRenderer;
class SpriteRenderer;

// The drawable components that are active and enabled right now. Renderers join in OnEnable and
// leave in OnDisable, so a frame walks exactly what is drawn instead of searching every object.
class RenderList : public WorldSystem {
public:
    explicit RenderList(World&) {}

    const std::vector<MeshRenderer*>& Meshes() const { return meshes; }
    const std::vector<SpriteRenderer*>& Sprites() const { return sprites; }

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(SpriteRenderer& r);
    void Remove(SpriteRenderer& r);

private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T& r);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& r);

    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
};

}  // namespace Engine
