#include "app/QuitSignal.h"

#include <csignal>

namespace App {

namespace {
volatile std::sig_atomic_t requested = 0;
// Only an atomic flag store: anything else is not safe inside a signal handler.
extern "C" void OnQuitSignal(int) { requested = 1; }
}  // namespace

void QuitSignal::Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() { return requested != 0; }

}  // namespace App
