#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
}  // namespace Engine

namespace Content::Scripts::UI {

// What a panel looks like while its animator opens and closes it: in "Opening" the window pops
// from small to full size (overshooting a little) and the dim behind it darkens; in "Closing" the
// window sinks and shrinks while the dim clears. The animator's state and its time are the one
// clock, so the close sequence's wait and the picture end together.
class PanelMotion : public Engine::Component {
public:
    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::RectTransform* window = nullptr;
        Engine::Image* dim = nullptr;  // optional
    };
    void SetData(const Parts& parts);
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> window;
    Engine::Ref<Engine::Image> dim;
    float dimAlpha = 0.0f;
    float restY = 0.0f;
};

}  // namespace Content::Scripts::UI
