#pragma once

namespace Engine::Platform {

// SIGINT and SIGTERM as a quit request. The handler only sets a flag (all a signal handler may
// safely do); the app driver polls it each frame and raises AppEvents quit, so the save is
// written on the main thread like any other quit.
class QuitSignal {
public:
    // Installs the handler for SIGINT and SIGTERM; false (with an error line) if that failed.
    static bool Install();
    static bool Requested();
    // Forget a request that was handled (the driver after raising quit; tests).
    static void Clear();
};

}  // namespace Engine::Platform
