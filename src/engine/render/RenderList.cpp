/*
 * Keeps one unordered list per drawable kind, with each component storing its own index so it can
 * be found without a search. Repeated adds and removes do nothing.
 */
#include "engine/render/RenderList.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

// Swap-remove with each member remembering its slot: joining and leaving stay constant time.
template <class T>
void RenderList::AddTo(std::vector<T*>& list, T& r) {
    if (r.listIndex >= 0) return;
    r.listIndex = static_cast<int>(list.size());
    list.push_back(&r);
}
template <class T>
void RenderList::RemoveFrom(std::vector<T*>& list, T& r) {
    int i = r.listIndex;
    // Checking that the slot really holds this object keeps a stale index from evicting another
    // one.
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != &r) return;
    list[i] = list.back();
    list[i]->listIndex = i;
    list.pop_back();
    // Must come after the index update above: when r is itself the last element, that line writes
    // i back into r.
    r.listIndex = -1;
}

void RenderList::Add(MeshRenderer& r) { AddTo(meshes, r); }
void RenderList::Remove(MeshRenderer& r) { RemoveFrom(meshes, r); }
void RenderList::Add(SpriteRenderer& r) { AddTo(sprites, r); }
void RenderList::Remove(SpriteRenderer& r) { RemoveFrom(sprites, r); }
void RenderList::Add(BlobShadow& r) { AddTo(shadows, r); }
void RenderList::Remove(BlobShadow& r) { RemoveFrom(shadows, r); }

}  // namespace Engine
