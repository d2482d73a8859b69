#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class RectTransform;
}

namespace Content::Scripts::UI::Upgrades {

// The pointer over a button the player should tap now (a free upgrade step, an evolution within
// reach). It bobs up and down while shown so the eye catches it.
class UiTutorialArrow : public Engine::Component {
public:
    static constexpr float BobHeight = 8.0f;   // canvas units up and down
    static constexpr float BobPeriod = 0.8f;   // seconds for one bob

    void Awake() override;
    void Activate();
    void Disable();
    bool IsShown() const;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> rect;
    float restY = 0.0f;
    float time = 0.0f;
};

}  // namespace Content::Scripts::UI::Upgrades
