#pragma once

#include "engine/platform/AppEventSource.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Engine {

// The game window with its OpenGL 3.3 core context (SDL2): resizable, high-DPI aware, vsync.
// Window events become application events through the platform's AppEventSource (minimise or
// background = pause, focus, close = quit, each raised once per change); every SDL event is also
// offered to the input adapter through OnSdlEvent. F11 toggles fullscreen.
class Window {
public:
    struct Options {
        std::string title = "Reef Cafe";
        int width = 540;   // logical size; portrait like a phone held upright
        int height = 960;
        bool hidden = false;  // tests and screenshots under a virtual display
        bool fullscreen = false;
        bool vsync = true;
        // Samples per pixel for smooth edges; 0 or 1 for none. A display that cannot give them
        // gets a plain window, with one warning.
        int multisamples = 4;
    };

    // Null, with the reason in `error`, when there is no display or no GL 3.3 context.
    static std::unique_ptr<Window> Create(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending events; false once the window was asked to close (quit is raised then).
    bool PollEvents();
    void Swap();
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen; }
    // Samples per pixel the window's framebuffer got (0 without multisampling).
    int Multisamples() const { return multisamples; }
    // Minimised or sent to the background: the game pauses.
    bool IsMinimised() const { return events.IsPaused(); }
    // The quit, pause and focus state as raised to the game.
    Platform::AppEventSource& Events() { return events; }
    // Size in SDL's window coordinates (what mouse positions are in).
    int Width() const;
    int Height() const;
    // Size of the drawable in pixels (larger than the logical size on high-DPI screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    SDL_Window* Handle() const { return window; }

    // Input adapter hook: sees every event before the window handles it.
    std::function<void(const SDL_Event&)> OnSdlEvent;

private:
    Window() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool fullscreen = false;
    int multisamples = 0;
    Platform::AppEventSource events;
};

}  // namespace Engine
