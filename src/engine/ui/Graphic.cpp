/*
 * Notifies the UiSystem whenever a graphic awakes or is destroyed.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

void Graphic::Awake() { UiSystem::NoteComponentsChanged(); }
void Graphic::OnDestroy() { UiSystem::NoteComponentsChanged(); }

}  // namespace Engine
