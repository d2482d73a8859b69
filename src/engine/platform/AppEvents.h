#pragma once

#include "engine/core/Event.h"

namespace Engine::Platform {

// Application events from the window system (or the headless driver, or SIGINT/SIGTERM for quit).
// One instance per process; the driver raises, the game listens.
class AppEvents {
public:
    static AppEvents& Instance();

    Event<> OnQuit;
    // true: minimised or sent to the background; false: restored.
    Event<bool> OnPause;
    // true: gained focus; false: lost it.
    Event<bool> OnFocus;

    void RaiseQuit() { OnQuit.Invoke(); }
    void RaisePause(bool paused) { OnPause.Invoke(paused); }
    void RaiseFocus(bool focused) { OnFocus.Invoke(focused); }
};

}  // namespace Engine::Platform
