#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

namespace EventInternal {

// What a subscription reaches back into: the handler list of one event. The event owns it; a
// subscription only holds it weakly, so it never keeps a dead event's handlers alive.
class SlotList {
public:
    virtual ~SlotList() = default;
    // Takes the handler out (not called again, also when it is being raised). False when it was
    // already gone.
    virtual bool Unsubscribe(uint64_t id) = 0;
    virtual bool IsSubscribed(uint64_t id) const = 0;
};

}  // namespace EventInternal

// One handler's place in an Event, as returned by Event::Add. Keep it as a member of whoever the
// handler calls back into: when that owner goes, the handler goes with it, and no hand-written
// removal is needed.
//
//   pauseSubscription = AppEvents::Instance().OnPause.Add([this](bool paused) { OnPaused(paused); });
//
// Move-only: a moved-from subscription is empty. Reset() (or destruction, or assigning another
// subscription) removes the handler. It may outlive its event: the event going first leaves the
// subscription empty, and resetting it afterwards does nothing. An event that is moved keeps its
// subscriptions.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventInternal::SlotList> slots, uint64_t id) : slots(std::move(slots)), id(id) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : slots(std::move(other.slots)), id(std::exchange(other.id, 0)) {
        other.slots.reset();
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            slots = std::move(other.slots);
            other.slots.reset();
            id = std::exchange(other.id, 0);
        }
        return *this;
    }

    // Removes the handler now; nothing happens when it is already gone or the event is.
    void Reset() {
        if (auto list = slots.lock()) list->Unsubscribe(id);
        slots.reset();
        id = 0;
    }

    // The handler is still in a live event (not reset, not cleared, the event not destroyed).
    bool IsActive() const {
        auto list = slots.lock();
        return list && list->IsSubscribed(id);
    }
    explicit operator bool() const { return IsActive(); }

private:
    std::weak_ptr<EventInternal::SlotList> slots;
    uint64_t id = 0;
};

}  // namespace Engine
