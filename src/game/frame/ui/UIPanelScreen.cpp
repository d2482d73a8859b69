/*
 * Drives a panel's open and close motion through its animator's Show flag. PressClose starts
 * CloseSequence as a routine, which keeps the canvas on during the wait and only then calls Hide.
 */
#include "game/frame/ui/UIPanelScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Content::Scripts::UI::Base {

namespace {
constexpr int ShowFlag = Engine::Animator::StringToHash("Show");
}  // namespace

void UIPanelScreen::SetAnimator(Engine::Animator* value) { animator = value; }

void UIPanelScreen::Show() {
    UIScreen::Show();
    if (Engine::Animator* a = animator.Get()) a->SetBool(ShowFlag, true);
}

void UIPanelScreen::PressClose() {
    PlayClick();
    if (processHide) return;
    StartRoutine(CloseSequence());
}

Engine::Routine UIPanelScreen::CloseSequence() {
    processHide = true;
    float wait = 0.0f;
    if (Engine::Animator* a = animator.Get()) {
        a->SetBool(ShowFlag, false);
        wait = a->GetCurrentStateInfo(0).length;
    } else {
        Engine::Log::Warning("UI: panel \"{}\" has no animator; it closes at once", GetGameObject().Name());
    }
    co_await Engine::WaitForSeconds(wait);
    // Cleared before Hide, so an override of Hide already sees IsClosing as false and a later
    // press can start a new close.
    processHide = false;
    Hide();
}

}  // namespace Content::Scripts::UI::Base
