/*
 * Shows and hides a screen by switching the canvas on its own object, which is looked up once and
 * cached. Show and Hide share SetCanvasEnabled, which logs an error when there is no canvas.
 */
#include "game/frame/ui/UIScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace Content::Scripts::UI::Base {

void UIScreen::Awake() { canvas = GetComponent<Engine::Canvas>(); }

Engine::Canvas* UIScreen::GetCanvas() const {
    // A screen added before its canvas still finds it.
    if (!canvas) canvas = GetGameObject().GetComponent<Engine::Canvas>();
    return canvas.Get();
}

void UIScreen::SetCanvasEnabled(bool enabled) {
    if (Engine::Canvas* c = GetCanvas()) c->SetEnabled(enabled);
    else Engine::Log::Error("UI: screen \"{}\" has no canvas to show or hide", GetGameObject().Name());
}

void UIScreen::Show() { SetCanvasEnabled(true); }

void UIScreen::Hide() { SetCanvasEnabled(false); }

bool UIScreen::IsShown() const {
    const Engine::Canvas* c = GetCanvas();
    // A canvas that is enabled but not active counts as hidden, even if Hide was not called.
    return c && c->IsActiveAndEnabled();
}

}  // namespace Content::Scripts::UI::Base
