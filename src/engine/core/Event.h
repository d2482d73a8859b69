#pragma once

#include "engine/core/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback. Add returns the handler's Subscription; keep it as a member of the
// object the handler calls back into and the handler ends with that object:
//
//   amountSubscription = storage.OnAmountChanged.Add([this] { UpdateVisuals(); });
//
// Handlers may add or remove handlers (themselves included) while the event is being raised: a
// removed handler is not called again, one added during a raise is first called by the next
// raise. A handler may even destroy the event it is raised by; the raise then ends safely. There
// is no fire-and-forget Add: a handler that should live as long as the event is a subscription
// kept next to the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would duplicate subscriptions held by someone else; moving is allowed and
    // keeps them (they follow the handler list, not the event object).
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    // The handlers of the event assigned over end, as when it is destroyed.
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            End();
            state = std::move(other.state);
        }
        return *this;
    }
    // Its subscriptions become empty; a raise in progress calls no further handler.
    ~Event() { End(); }

    // An empty handler is not subscribed (the subscription is empty).
    [[nodiscard]] Subscription Add(Handler handler) {
        if (!handler) return {};
        // Made on the first subscriber: most events of a scene object never get one.
        if (!state) state = std::make_shared<State>();
        const uint64_t id = ++state->lastId;
        state->slots.push_back({id, std::make_shared<Handler>(std::move(handler)), false});
        return Subscription(state, id);
    }

    // Drops every handler; their subscriptions become empty.
    void Clear() {
        if (state) state->RemoveAll();
    }

    void Invoke(Args... args) {
        if (!state) return;
        // Held for the raise: a handler may destroy or move this event.
        std::shared_ptr<State> keep = state;
        State& s = *keep;
        RaiseDepth guard(s);
        const size_t n = s.slots.size();
        for (size_t i = 0; i < n; ++i) {
            if (s.slots[i].removed) continue;
            // Hold the handler too: one may add to the event and reallocate the slot list.
            std::shared_ptr<Handler> h = s.slots[i].handler;
            (*h)(args...);
        }
    }

    size_t Count() const {
        if (!state) return 0;
        return static_cast<size_t>(
            std::count_if(state->slots.begin(), state->slots.end(), [](const Slot& s) { return !s.removed; }));
    }
    bool Empty() const { return Count() == 0; }

private:
    void End() {
        if (state) state->RemoveAll();
        state.reset();
    }

    struct Slot {
        uint64_t id;
        std::shared_ptr<Handler> handler;
        bool removed;
    };

    struct State final : EventInternal::SlotList {
        std::vector<Slot> slots;  // in subscription order, which is the calling order
        uint64_t lastId = 0;
        int depth = 0;  // nested raises in progress; removals wait for the last one to end
        bool dirty = false;

        // Index of the live slot with this id, or the slot count. A plain scan: removing costs a
        // shift of the list anyway, and an event has a handful of handlers.
        size_t IndexOf(uint64_t id) const {
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i].id == id && !slots[i].removed) return i;
            return slots.size();
        }
        bool Unsubscribe(uint64_t id) override {
            const size_t i = IndexOf(id);
            if (i == slots.size()) return false;
            if (depth > 0) {
                slots[i].removed = true;
                dirty = true;
                return true;
            }
            Slot gone = std::move(slots[i]);
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
            return true;  // `gone` dies here, with the list whole again (see Compact)
        }
        bool IsSubscribed(uint64_t id) const override { return IndexOf(id) != slots.size(); }
        void RemoveAll() {
            if (depth > 0) {
                for (auto& s : slots) s.removed = true;
                dirty = true;
                return;
            }
            std::vector<Slot> gone;
            gone.swap(slots);
        }
        // Live slots keep their order; removed ones go to the back and are dropped one by one,
        // each after it left the list: a handler's captures (a subscription, an object) may reach
        // back into this event while they are destroyed.
        void Compact() {
            size_t live = 0;
            for (size_t i = 0; i < slots.size(); ++i) {
                if (slots[i].removed) continue;
                if (live != i) std::swap(slots[live], slots[i]);
                ++live;
            }
            while (!slots.empty() && slots.back().removed) {
                Slot gone = std::move(slots.back());
                slots.pop_back();
            }
            // Only a handler added while one was being dropped leaves some behind.
            dirty = std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return s.removed; });
        }
    };

    struct RaiseDepth {
        explicit RaiseDepth(State& s) : s(s) { ++s.depth; }
        ~RaiseDepth() {
            if (--s.depth == 0 && s.dirty) s.Compact();
        }
        RaiseDepth(const RaiseDepth&) = delete;
        RaiseDepth& operator=(const RaiseDepth&) = delete;
        State& s;
    };

    std::shared_ptr<State> state;
};

}  // namespace Engine
