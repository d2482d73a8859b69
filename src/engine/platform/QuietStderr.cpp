/*
 * Points stderr at /dev/null during the object's life and puts it back on destruction.
 */
#include "engine/platform/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Engine::Platform {

QuietStderr::QuietStderr() {
    // Text buffered earlier still belongs on the real stderr.
    std::fflush(stderr);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved >= 0 && dup2(null, STDERR_FILENO) < 0) {
        close(saved);
        saved = -1;
    }
    close(null);
}

QuietStderr::~QuietStderr() {
    if (saved < 0) return;
    // Leftover noise must drain before the restore.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace Engine::Platform
