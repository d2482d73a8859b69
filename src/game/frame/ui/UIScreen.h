#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/ui/IViewScreen.h"

namespace Engine {
class Canvas;
}

namespace Content::Scripts::UI::Base {

// A screen on its own canvas: showing and hiding it switches the canvas on and off, so a hidden
// screen neither draws nor takes touches. The canvas is the one on the screen's own object.
//
//     screen->Show();   // the panel's canvas draws from this frame on
class UIScreen : public Engine::Component, public IViewScreen {
public:
    void Awake() override;
    void Show() override;
    void Hide() override;

    bool IsShown() const;
    Engine::Canvas* GetCanvas() const;

protected:
    void SetCanvasEnabled(bool enabled);

private:
    mutable Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Content::Scripts::UI::Base
