#pragma once

union SDL_Event;

namespace Engine::Platform {

// Turns window-system events (and a quit signal) into AppEvents, raising each only when the state
// changes: minimising and going to the background both mean "paused", but the game saves once.
// The app driver hands it every SDL event and calls PollQuitSignal once per frame.
class AppEventSource {
public:
    // True if the event was one of quit, pause or focus.
    bool Handle(const SDL_Event& event);
    // Raises quit if SIGINT or SIGTERM arrived since the last poll.
    void PollQuitSignal();

    bool IsPaused() const { return paused; }
    bool IsFocused() const { return focused; }
    bool IsQuitRaised() const { return quitRaised; }

private:
    void Quit();
    void Pause(bool value);
    void Focus(bool value);

    bool paused = false;
    bool focused = true;
    bool quitRaised = false;
};

}  // namespace Engine::Platform
