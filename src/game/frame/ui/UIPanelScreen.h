#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/frame/ui/UIScreen.h"

namespace Engine {
class Animator;
}

namespace Content::Scripts::UI::Base {

// A panel that opens over the HUD and closes through the shared close sequence: its close button
// clicks, and unless a close is already running it sets `processHide`, turns the animator's
// "Show" flag off, waits the length of the state the animator plays at that moment (layer 0),
// then clears `processHide` and hides the panel. Pressing close again meanwhile only clicks.
//
//     closeButton->OnClick.Add([this] { PressClose(); });
class UIPanelScreen : public UIScreen {
public:
    // Scene data: the animator whose "Show" flag drives the open and close motion (none: the
    // panel opens and closes at once, logged once when a close finds none).
    void SetAnimator(Engine::Animator* value);
    Engine::Animator* GetAnimator() const { return animator.Get(); }

    // Enables the canvas and sets "Show".
    void Show() override;
    // The close button's press.
    void PressClose();
    bool IsClosing() const { return processHide; }

protected:
    // The button sound; the scene's panels play their click through the audio service.
    virtual void PlayClick() {}

private:
    Engine::Routine CloseSequence();

    Engine::Ref<Engine::Animator> animator;
    bool processHide = false;
};

}  // namespace Content::Scripts::UI::Base
