/*
 * Turns SDL events and a polled quit flag into quit, pause and focus events. Handle picks a case
 * and passes it to Quit, Pause or Focus, which compare it with a stored flag and raise through
 * AppEvents only on a change. Quit latches: once raised, it stays raised for the life of the
 * object.
 */
#include "engine/platform/AppEventSource.h"

#include "engine/platform/AppEvents.h"
#include "engine/platform/QuitSignal.h"

#include <SDL.h>

namespace Engine::Platform {

bool AppEventSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Pause(true);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Pause(false);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Focus(false);
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// The flag is cleared before raising, so one request is consumed by one poll.
void AppEventSource::PollQuitSignal() {
    if (!QuitSignal::Requested()) return;
    QuitSignal::Clear();
    Quit();
}

void AppEventSource::Quit() {
    if (quitRaised) return;
    quitRaised = true;
    AppEvents::Instance().RaiseQuit();
}

// The flag is stored before listeners run, so IsPaused is already right inside a callback.
// Minimised then hidden raises one pause.
void AppEventSource::Pause(bool value) {
    if (paused == value) return;
    paused = value;
    AppEvents::Instance().RaisePause(value);
}

void AppEventSource::Focus(bool value) {
    if (focused == value) return;
    focused = value;
    AppEvents::Instance().RaiseFocus(value);
}

}  // namespace Engine::Platform
