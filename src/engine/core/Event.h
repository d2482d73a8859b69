#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback. Add returns a token for Remove. Handlers may add or remove handlers
// (themselves included) while the event is being raised: a removed handler is not called again,
// one added during a raise is first called by the next raise.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would duplicate subscriptions held by someone else; moving is allowed.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Token Add(Handler handler) {
        Token t = ++lastToken;
        slots.push_back({t, std::make_shared<Handler>(std::move(handler)), false});
        return t;
    }

    // False if the token was not subscribed (already removed, or from another event).
    bool Remove(Token token) {
        for (auto& s : slots) {
            if (s.token == token && !s.removed) {
                s.removed = true;
                dirty = true;
                if (depth == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& s : slots) s.removed = true;
        dirty = true;
        if (depth == 0) Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        const size_t n = slots.size();
        for (size_t i = 0; i < n; ++i) {
            if (slots[i].removed) continue;
            // Hold a reference: a handler may add to the event and reallocate the slot list.
            std::shared_ptr<Handler> h = slots[i].handler;
            (*h)(args...);
        }
        if (--depth == 0 && dirty) Compact();
    }

    size_t Count() const {
        size_t c = 0;
        for (auto& s : slots) c += s.removed ? 0 : 1;
        return c;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        Token token;
        std::shared_ptr<Handler> handler;
        bool removed;
    };

    void Compact() {
        std::erase_if(slots, [](const Slot& s) { return s.removed; });
        dirty = false;
    }

    std::vector<Slot> slots;
    Token lastToken = 0;
    int depth = 0;
    bool dirty = false;
};

}  // namespace Engine
