/*
 * Lists the blob with its world's RenderList while enabled; disabling does nothing if no list is
 * found.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/World.h"
#include "engine/render/RenderList.h"

namespace Engine {

void BlobShadow::OnEnable() { GetWorld().GetSystem<RenderList>().Add(*this); }
void BlobShadow::OnDisable() {
    if (auto* list = GetWorld().FindSystem<RenderList>()) list->Remove(*this);
}

}  // namespace Engine
