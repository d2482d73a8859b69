#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A push button: OnClick fires on press-then-release while interactable.
class Button : public Selectable {
public:
    Event<> OnClick;
    // Fires OnClick as a tap would (scripted tests and keyboard shortcuts); only while
    // interactable and active.
    void Press();

protected:
    void Clicked() override { OnClick.Invoke(); }
};

}  // namespace Engine
