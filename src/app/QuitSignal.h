#pragma once

namespace App {

// Ctrl+C and SIGTERM ask the main loop to stop normally (so the quit event still saves).
// Integration point: replace with Engine::Platform's quit signal once it lands.
class QuitSignal {
public:
    static void Install();
    static bool Requested();
};

}  // namespace App
