/*
 * Records SIGINT and SIGTERM in one atomic flag for normal code to poll. The handler does nothing
 * but set it, and repeated signals before Clear count as one request.
 */
#include "engine/platform/QuitSignal.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace Engine::Platform {
namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Relaxed order is enough because the flag guards no other data.
extern "C" void OnQuitSignal(int) { quitRequested.store(true, std::memory_order_relaxed); }

}  // namespace

bool QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    // No further signals are blocked while the handler runs.
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // blocking reads and writes carry on; the frame loop sees the flag
    for (int signal : {SIGINT, SIGTERM}) {
        if (sigaction(signal, &action, nullptr) != 0) {
            Log::Error("Cannot install the quit handler for signal {}: {}", signal, std::strerror(errno));
            return false;
        }
    }
    return true;
}

bool QuitSignal::Requested() { return quitRequested.load(std::memory_order_relaxed); }

void QuitSignal::Clear() { quitRequested.store(false, std::memory_order_relaxed); }

}  // namespace Engine::Platform
