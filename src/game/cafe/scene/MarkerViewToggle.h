#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Cafe::Markers {
class MarkerView;
}

namespace Content::Scripts::Cafe::Scene {

// Shows a marker's floor panel while its view is shown: a hidden or not yet offered marker leaves
// nothing on the floor. Sits on the marker's object, the panel is a child of it.
class MarkerViewToggle : public Engine::Component {
public:
    MarkerViewToggle(Markers::MarkerView* view, Engine::GameObject* panel);
    void LateUpdate() override;

private:
    Engine::Ref<Markers::MarkerView> view;
    Engine::Ref<Engine::GameObject> panel;
};

}  // namespace Content::Scripts::Cafe::Scene
