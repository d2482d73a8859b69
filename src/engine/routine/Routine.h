#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RoutineOwner;
struct RoutineEntry;
class RoutineScheduler;

// A routine: a C++20 coroutine started by a component (or the world) that waits between its steps.
//
//   Routine Blink() {
//       for (;;) { Toggle(); co_await WaitForSeconds(0.25f); }
//   }
//   StartRoutine(Blink());
//
// A routine can wait for another one: `co_await Child();` runs the child to its end first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, FixedStep, Until };

// What a suspended routine waits for; used by the scheduler.
struct RoutineEntry {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    RoutineOwner* owner = nullptr;
    std::weak_ptr<const bool> ownerLife;
    bool owned = false;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t waitFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// A handle to a started routine; says whether it still runs and can stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry(std::move(e)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    void Reset() { entry.reset(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineEntry> entry;
};

namespace detail {
// Sets the wait of the routine that is suspending; returns false when there is nothing to wait for.
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
             std::function<bool()> condition);
}

// Waits that many seconds of scaled game time (at least one frame).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Waits that many real seconds, whatever the time scale (at least one frame).
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::RealSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame, 0.0, {}); }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::FixedStep, 0.0, {}); }
    void await_resume() const noexcept {}
};

// Goes on at once if the condition already holds, otherwise checks it once per frame after Update.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { detail::SetWait(h, WaitKind::Until, 0.0, std::move(condition)); }
    void await_resume() const noexcept {}
};

// Goes on at once if the condition is already false, otherwise checks it once per frame after Update.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) {
        auto c = std::move(condition);
        detail::SetWait(h, WaitKind::Until, 0.0, [c = std::move(c)] { return !c(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
