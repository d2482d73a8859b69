#pragma once

namespace Engine::Platform {

// Keeps the process's stderr quiet for the life of the object: system libraries probed behind our
// back (the sound library looking for a card that is not there) print their own diagnostics
// there, before we get to say the one line that matters. Our log is silenced too meanwhile, so
// keep the scope to the probing call and report its result after it ends.
//     { Platform::QuietStderr quiet; ok = OpenDevice(); }  if (!ok) Log::Warning(...);
// When stderr cannot be redirected, nothing changes (noise beats losing output).
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;  // the real stderr, restored at the end
};

}  // namespace Engine::Platform
