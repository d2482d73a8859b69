/*
 * Enabling a sprite adds it to its world's RenderList; disabling it takes it out.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderList.h"

namespace Engine {

void SpriteRenderer::OnEnable() { GetWorld().GetSystem<RenderList>().Add(*this); }
void SpriteRenderer::OnDisable() { GetWorld().GetSystem<RenderList>().Remove(*this); }

}  // namespace Engine
