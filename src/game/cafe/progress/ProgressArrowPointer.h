#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Content::Scripts::Cafe::Progress {

class ProgressHandler;

// A needle that turns once around its z axis per cycle of a timer.
class ProgressArrowPointer : public Engine::Component {
public:
    ProgressArrowPointer(Engine::Transform* arrowPointer, ProgressHandler* progressHandler);

    void Update() override;

private:
    Engine::Ref<Engine::GameObject> arrowPointer;
    Engine::Ref<ProgressHandler> progressHandler;
};

}  // namespace Content::Scripts::Cafe::Progress
