#include "engine/ui/Graphic.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

void Graphic::OnDestroy() { UiSystem::NoteComponentRemoved(); }

}  // namespace Engine
