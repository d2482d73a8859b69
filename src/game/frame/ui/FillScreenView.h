#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}

namespace Content::Scripts::UI {

// A full-screen black panel that fades in before a scene change and out after one.
class FillScreenView : public Engine::Component {
public:
    // Scene data: the full-screen image.
    void SetData(Engine::Image* panel);
    // Black, fully transparent.
    void Init();
    // Black at alpha 1 (true) or 0 (false) in `duration` seconds.
    void EnableFill(bool value, float duration);

private:
    Engine::Ref<Engine::Image> panelFill;
};

}  // namespace Content::Scripts::UI
