#include "engine/render/Window.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>

namespace Engine {

namespace {

// A software GL driver allocates and frees its vertex buffers on every draw. With the C library's
// default thresholds that memory goes back to the kernel each time and comes back as fresh
// page faults, which can double a frame; keep it in the process instead (the game is the one
// big user of this machine while it runs).
void KeepDriverScratchInTheHeap() {
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Options& options, std::string& error) {
    KeepDriverScratchInTheHeap();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    // Smooth edges first; a display without multisampled visuals gets a plain window instead.
    const int wanted = options.multisamples > 1 ? std::min(options.multisamples, 16) : 0;
    for (int samples : {wanted, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(options.width, 1), std::max(options.height, 1), flags);
        if (w->window) w->context = SDL_GL_CreateContext(w->window);
        if (w->context) break;
        error = w->window ? std::string("no OpenGL 3.3 core context: ") + SDL_GetError() : SDL_GetError();
        if (w->window) SDL_DestroyWindow(w->window);
        w->window = nullptr;
        if (samples == 0) return nullptr;
        Log::Warning("No {}x multisampled window on this display ({}): edges stay unsmoothed", samples, SDL_GetError());
    }
    error.clear();
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &w->multisamples);
    SDL_GL_MakeCurrent(w->window, w->context);
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    // Late swap tearing first (smoother when a frame is late), then plain vsync.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    w->fullscreen = options.fullscreen;
    return w;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (OnSdlEvent) OnSdlEvent(e);
        // Quit (the close button, the system), pause and focus: one translation for the whole game.
        if (events.Handle(e)) continue;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    }
    return !events.IsQuitRaised();
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

void Window::ToggleFullscreen() {
    fullscreen = !fullscreen;
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Fullscreen switch failed: {}", SDL_GetError());
        fullscreen = !fullscreen;
    }
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

}  // namespace Engine

namespace Engine {

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return h;
}

}  // namespace Engine
