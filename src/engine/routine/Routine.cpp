/*
 * Links the coroutines of one routine to the entry the scheduler keeps for it. A child takes over
 * the entry of the coroutine awaiting it, waits are written into that entry, and a child that ends
 * passes control back to its parent.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

#include <exception>

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Once the entry is stopped the parent is not resumed; control returns to the scheduler's
    // Resume, which then destroys the chain.
    if (p.parent && !(p.entry && p.entry->stopped)) return p.parent;
    if (!p.parent && p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    // An exception in a child does not reach its parent: it ends the whole routine.
    if (entry) entry->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parentHandle) noexcept {
    promise_type& child = handle.promise();
    child.parent = parentHandle;
    child.entry = parentHandle.promise().entry;
    return handle;
}

namespace detail {

void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
             std::function<bool()> condition) {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    // The innermost coroutine is the one to resume, since its parents are waiting for it.
    e->leaf = h;
    e->wait = kind;
    e->waitFrame = e->scheduler->ClockFrame();
    e->condition = std::move(condition);
    if (kind == WaitKind::Seconds) e->until = e->scheduler->ClockTime() + amount;
    else if (kind == WaitKind::RealSeconds) e->until = e->scheduler->ClockRealTime() + amount;
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto e = entry.lock();
    return e && !e->done && !e->stopped;
}

void RoutineHandle::Stop() {
    if (auto e = entry.lock()) e->scheduler->Stop(*this);
    entry.reset();
}

}  // namespace Engine
