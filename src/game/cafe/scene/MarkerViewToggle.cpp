/*
 * Compares the panel's own active flag with the view late in each frame, and does nothing once
 * either of them is gone.
 */
#include "game/cafe/scene/MarkerViewToggle.h"

#include "game/cafe/marker/MarkerView.h"

namespace Content::Scripts::Cafe::Scene {

MarkerViewToggle::MarkerViewToggle(Markers::MarkerView* v, Engine::GameObject* p) : view(v), panel(p) {}

void MarkerViewToggle::LateUpdate() {
    Markers::MarkerView* v = view.Get();
    Engine::GameObject* p = panel.Get();
    if (!v || !p) return;
    if (p->ActiveSelf() != v->IsShown()) p->SetActive(v->IsShown());
}

}  // namespace Content::Scripts::Cafe::Scene
