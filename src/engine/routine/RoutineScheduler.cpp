/*
 * Runs routines cooperatively from a list of shared entries. Start runs a routine to its first
 * wait; after that ResumeFrame and ResumeFixed resume those whose wait is over. Stopping destroys
 * a suspended routine at once, while a running one is only marked and ends when control comes back
 * to Resume. Finished entries stay in the list until no resume is under way, so the loops can go
 * by index while routines start and stop others.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Absorbs float noise in accumulated frame times, so that 15 frames of 1/60 s make 0.25 s.
constexpr double TimeEpsilon = 1e-6;

Routine DelayedCallRoutine(float seconds, bool realTime, std::function<void()> action) {
    if (realTime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    if (action) action();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineOwner* owner) {
    if (!routine.Valid()) return {};
    if (owner && !owner->KeepsRoutines()) {
        Log::Warning("Routine not started: object \"{}\" is inactive", owner->RoutineOwnerName());
        return {};
    }
    auto e = std::make_shared<RoutineEntry>();
    e->id = ++lastId;
    e->scheduler = this;
    e->owner = owner;
    e->owned = owner != nullptr;
    if (owner) {
        e->ownerLife = owner->RoutineOwnerLife();
        ++owner->routineCount;
    }
    // From here on the scheduler owns the coroutine frame, and Finish destroys it.
    e->root = routine.Release();
    // Must be set before the first resume, because SetWait ignores a coroutine without an entry.
    e->root.promise().entry = e.get();
    e->leaf = e->root;
    entries.push_back(e);
    RoutineHandle handle{e};
    // The routine may already have ended when Start returns, for example if it never waits; its
    // handle then reports not running.
    Resume(*e);
    MaybeCompact();
    return handle;
}

// The caller must hold a shared pointer to the entry, as it is still used after the coroutine
// returns.
void RoutineScheduler::Resume(RoutineEntry& e) {
    e.running = true;
    e.wait = WaitKind::None;
    e.condition = nullptr;
    ++resumeDepth;
    e.leaf.resume();
    --resumeDepth;
    e.running = false;
    if (e.done || e.stopped) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    // An empty root means the entry was finished before, so the owner's count drops only once.
    if (!e.root) return;
    Routine::Handle root = e.root;
    e.root = {};
    e.leaf = {};
    e.done = true;
    e.condition = nullptr;
    if (e.owned && !e.ownerLife.expired()) --e.owner->routineCount;
    // Destroyed after the entry is cleared, since destructors of the routine's locals may call
    // back into the scheduler. Children being awaited live in their parent's frame and go with it.
    root.destroy();
    needsCompact = true;
}

void RoutineScheduler::MaybeCompact() {
    if (resumeDepth == 0 && needsCompact) Compact();
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    auto e = handle.entry.lock();
    handle.entry.reset();
    if (!e || e->done) return;
    e->stopped = true;
    // A routine that stops itself runs on to its next wait and ends there.
    if (!e->running) Finish(*e);
    MaybeCompact();
}

void RoutineScheduler::StopAll(const RoutineOwner* owner) {
    if (!owner || owner->routineCount == 0) return;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = entries[i];
        // The address alone is not enough: a new owner may sit where a destroyed one was, so the
        // life token is checked too.
        if (e->owner != owner || e->done || !e->owned || e->ownerLife.expired()) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    MaybeCompact();
}

void RoutineScheduler::StopInactive() {
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = entries[i];
        if (!e->owned || e->done) continue;
        if (!e->ownerLife.expired() && e->owner->KeepsRoutines()) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    MaybeCompact();
}

void RoutineScheduler::StopAllOwned() {
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = entries[i];
        if (!e->owned || e->done) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    MaybeCompact();
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = entries[i];
        if (e->done) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    MaybeCompact();
}

RoutineHandle RoutineScheduler::DelayedCall(float seconds, std::function<void()> action, bool realTime,
                                            RoutineOwner* owner) {
    return Start(DelayedCallRoutine(seconds, realTime, std::move(action)), owner);
}

void RoutineScheduler::ResumeFrame(double time, double realTime, uint64_t frame) {
    SetClock(time, realTime, frame);
    // Routines started during this pass are appended beyond n and have to wait for the next one.
    const size_t n = entries.size();
    ++resumeDepth;
    for (size_t i = 0; i < n && i < entries.size(); ++i) {
        auto e = entries[i];
        // A wait set in frame 10 is first looked at in frame 11, so even a wait of zero seconds
        // lasts a frame.
        if (e->done || e->stopped || e->running || frame <= e->waitFrame) continue;
        bool ready = false;
        switch (e->wait) {
            case WaitKind::NextFrame: ready = true; break;
            // A wait of 0.25 s begun at 1.0 ends at 1.25; a clock at 1.2499995 already counts as
            // there.
            case WaitKind::Seconds: ready = time + TimeEpsilon >= e->until; break;
            case WaitKind::RealSeconds: ready = realTime + TimeEpsilon >= e->until; break;
            case WaitKind::Until: ready = e->condition && e->condition(); break;
            case WaitKind::FixedStep:
            case WaitKind::None: break;
        }
        // The condition itself may have stopped this routine.
        if (ready && !e->done && !e->stopped) Resume(*e);
    }
    --resumeDepth;
    MaybeCompact();
}

void RoutineScheduler::ResumeFixed() {
    const size_t n = entries.size();
    ++resumeDepth;
    for (size_t i = 0; i < n && i < entries.size(); ++i) {
        auto e = entries[i];
        // Frame numbers play no part here, so a routine can go on in the same frame in which it
        // began to wait.
        if (e->done || e->stopped || e->running || e->wait != WaitKind::FixedStep) continue;
        Resume(*e);
    }
    --resumeDepth;
    MaybeCompact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const std::shared_ptr<RoutineEntry>& e) { return e->done; });
    needsCompact = false;
}

size_t RoutineScheduler::RunningCount() const {
    size_t c = 0;
    // A routine that was stopped while running no longer counts, even though its entry is not done
    // yet.
    for (auto& e : entries) c += (e->done || e->stopped) ? 0 : 1;
    return c;
}

}  // namespace Engine
