/*
 * Checks which handlers an event calls when the handlers, or the event itself, change in the
 * middle of a raise. Add returns a Subscription that owns the registration: destroying, resetting
 * or overwriting it ends the handler, and moving it carries the handler along. Invoke calls
 * handlers in the order they were added, so the tests can compare exact logs and running totals.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Three handlers A, B, C on one event; B does something to the event once, in the first raise.
struct RaiseScenario {
    // Held by pointer so that an action can destroy or replace the event while it is being raised.
    std::unique_ptr<Event<>> e = std::make_unique<Event<>>();
    std::string log;
    Subscription a, b, c;
    std::vector<Subscription> added;
    bool acted = false;

    explicit RaiseScenario(const std::function<void(RaiseScenario&)>& action) {
        a = e->Add([this] { log += 'A'; });
        b = e->Add([this, action] {
            log += 'B';
            // The flag is set before the action runs, so a nested raise started by the action logs
            // B but does not act again. The empty action of NothingChanges is skipped, since
            // calling an empty std::function throws.
            if (std::exchange(acted, true)) return;
            if (action) action(*this);
        });
        c = e->Add([this] { log += 'C'; });
    }
    void AddLogging(char name) {
        // Without a place in added, the returned subscription would be destroyed at once and end
        // the new handler.
        added.push_back(e->Add([this, name] { log += name; }));
    }
    std::string RaiseTwice() {
        // The action may destroy the event during the first raise; the second is then skipped and
        // the log ends at the bar.
        if (e) e->Invoke();
        log += '|';
        if (e) e->Invoke();
        return log;
    }
};

struct RaiseCase {
    const char* name;
    std::function<void(RaiseScenario&)> duringFirstRaise;
    const char* calls;  // first raise | second raise
};

class RaiseSemantics : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RaiseSemantics, CallsOfTwoRaises) {
    RaiseScenario s(GetParam().duringFirstRaise);
    EXPECT_EQ(s.RaiseTwice(), GetParam().calls);
}

// A handler ended before its turn is skipped in the running raise, one that has already run only
// misses the next, and a new one waits for the next. In RaisesAgain, A and B run, B raises a full
// A, B, C, and the outer raise finishes with its own C: ABABCC.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseSemantics,
    ::testing::Values(
        RaiseCase{"NothingChanges", nullptr, "ABC|ABC"},
        RaiseCase{"ResetsItself", [](RaiseScenario& s) { s.b.Reset(); }, "ABC|AC"},
        RaiseCase{"ResetsALaterHandler", [](RaiseScenario& s) { s.c.Reset(); }, "AB|AB"},
        RaiseCase{"ResetsAnEarlierHandler", [](RaiseScenario& s) { s.a.Reset(); }, "ABC|BC"},
        RaiseCase{"DestroysALaterSubscription", [](RaiseScenario& s) { Subscription gone = std::move(s.c); },
                  "AB|AB"},
        RaiseCase{"AddsAHandler", [](RaiseScenario& s) { s.AddLogging('D'); }, "ABC|ABCD"},
        RaiseCase{"AddsAHandlerAndResetsIt",
                  [](RaiseScenario& s) {
                      s.AddLogging('D');
                      s.added.back().Reset();
                  },
                  "ABC|ABC"},
        // Assigning a new subscription ends the handler it held.
        RaiseCase{"ReplacesALaterHandler", [](RaiseScenario& s) { s.c = s.e->Add([&s] { s.log += 'E'; }); },
                  "AB|ABE"},
        RaiseCase{"ClearsTheEvent", [](RaiseScenario& s) { s.e->Clear(); }, "AB|"},
        RaiseCase{"RaisesAgain", [](RaiseScenario& s) { s.e->Invoke(); }, "ABABCC|ABC"},
        RaiseCase{"ResetsALaterHandlerThenRaisesAgain",
                  [](RaiseScenario& s) {
                      // The outer A and B run, then the nested A and B; C is already gone for both
                      // raises, which gives ABAB.
                      s.c.Reset();
                      s.e->Invoke();
                  },
                  "ABAB|AB"},
        // The raise stops there; the subscriptions, reset afterwards, reach a gone event.
        RaiseCase{"DestroysTheEvent", [](RaiseScenario& s) { s.e.reset(); }, "AB|"},
        RaiseCase{"MovesTheEventAway", [](RaiseScenario& s) { s.e = std::make_unique<Event<>>(std::move(*s.e)); },
                  "ABC|ABC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(EventTest, HandlersMayRemoveThemselvesAndOthersWhileRaised) {
    Event<int> e;
    std::vector<int> calls;
    Subscription first, second, third;
    // first is captured by reference because it receives its subscription only after Add returns.
    // The handler runs once with 1 and ends second before its turn, leaving third to add 201 and
    // 202.
    first = e.Add([&](int v) {
        calls.push_back(v);
        first.Reset();
        second.Reset();
    });
    second = e.Add([&](int v) { calls.push_back(100 + v); });
    third = e.Add([&](int v) { calls.push_back(200 + v); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 201, 202}));
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(third.IsActive());
}

TEST(EventTest, HandlerAddedDuringRaiseWaitsForTheNextOne) {
    Event<> e;
    int late = 0;
    std::vector<Subscription> added;
    // Each raise adds one more handler. The second raise calls the one added by the first and adds
    // another, so late is 1 and the count is the adder plus two.
    Subscription adder = e.Add([&] { added.push_back(e.Add([&] { ++late; })); });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(e.Count(), 3u);
}

TEST(SubscriptionTest, EndsWhenDestroyedOrReset) {
    Event<int> e;
    int kept = 0, scoped = 0;
    Subscription keep = e.Add([&](int v) { kept += v; });
    {
        Subscription inScope = e.Add([&](int v) { scoped += v; });
        e.Invoke(1);
        EXPECT_TRUE(inScope.IsActive());
    }
    e.Invoke(10);
    EXPECT_EQ(kept, 11);
    EXPECT_EQ(scoped, 1) << "a handler is not called once its subscription is gone";
    EXPECT_EQ(e.Count(), 1u);

    keep.Reset();
    EXPECT_FALSE(keep);
    EXPECT_TRUE(e.Empty());
    e.Invoke(100);
    EXPECT_EQ(kept, 11);
    keep.Reset();  // again: nothing to do

    Subscription never;
    EXPECT_FALSE(never.IsActive());
    never.Reset();
}

TEST(SubscriptionTest, MoveCarriesTheHandlerAndLeavesTheSourceEmpty) {
    Event<> e;
    int first = 0, second = 0;
    Subscription source = e.Add([&] { ++first; });
    Subscription moved(std::move(source));
    EXPECT_FALSE(source.IsActive());  // a moved-from subscription is empty
    EXPECT_TRUE(moved.IsActive());
    source.Reset();  // resetting the emptied one must not end the moved handler
    e.Invoke();
    EXPECT_EQ(first, 1);

    // Assigning onto a live subscription ends its old handler.
    Subscription other = e.Add([&] { ++second; });
    other = std::move(moved);
    EXPECT_FALSE(moved.IsActive());
    e.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.Count(), 1u);

    // Subscriptions kept in a growing list (a pool of fish) survive its reallocations.
    std::vector<Subscription> list;
    int pooled = 0;
    for (int i = 0; i < 40; ++i) list.push_back(e.Add([&] { ++pooled; }));
    e.Invoke();
    EXPECT_EQ(pooled, 40);
    // Erasing ends 30 handlers and moves the last ten subscriptions down. The next raise adds 10
    // to the 40, and those ten plus the one held by other make 11.
    list.erase(list.begin(), list.begin() + 30);
    e.Invoke();
    EXPECT_EQ(pooled, 50);
    EXPECT_EQ(e.Count(), 11u);
}

TEST(SubscriptionTest, OutlivingItsEventIsEmptyAndHarmless) {
    int calls = 0;
    Subscription kept, resetLater;
    {
        auto e = std::make_unique<Event<int>>();
        kept = e->Add([&](int v) { calls += v; });
        resetLater = e->Add([&](int v) { calls += v; });
        e->Invoke(1);
        EXPECT_EQ(calls, 2);
    }
    // The event and its handler list are freed: under the address sanitizer any touch shows.
    EXPECT_FALSE(kept.IsActive());
    resetLater.Reset();
    Subscription moved = std::move(kept);
    EXPECT_FALSE(moved.IsActive());
    moved = Subscription{};
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, MovedEventKeepsItsSubscriptions) {
    int calls = 0;
    Event<> original;
    Subscription s = original.Add([&] { ++calls; });

    Event<> moved(std::move(original));
    moved.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.IsActive());

    // The moved-from event is empty and usable on its own.
    int fresh = 0;
    Subscription f = original.Add([&] { ++fresh; });
    original.Invoke();
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(calls, 1);

    // Assigning over an event drops its own handlers; the ones moved in carry on.
    int overwritten = 0;
    Event<> target;
    Subscription t = target.Add([&] { ++overwritten; });
    target = std::move(moved);
    target.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(overwritten, 0);
    EXPECT_FALSE(t.IsActive());
    // s was made on original and has followed two moves of the event, so resetting it must take
    // the handler out of target.
    s.Reset();
    EXPECT_TRUE(target.Empty());

    // Events stored by value in a list that reallocates.
    std::vector<Event<int>> events(1);
    int sum = 0;
    Subscription first = events[0].Add([&](int v) { sum += v; });
    // Growing the list moves events[0] to new storage; first must still belong to it there, both
    // to be called and to be reset.
    for (int i = 0; i < 20; ++i) events.emplace_back();
    events[0].Invoke(5);
    EXPECT_EQ(sum, 5);
    first.Reset();
    EXPECT_TRUE(events[0].Empty());
}

TEST(EventTest, ClearEndsEverySubscriptionAndAnEmptyHandlerIsNotSubscribed) {
    Event<> e;
    int calls = 0;
    Subscription a = e.Add([&] { ++calls; });
    Subscription b = e.Add([&] { ++calls; });
    // Clear works from the event's side: both subscriptions turn inactive though neither was
    // reset.
    e.Clear();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    e.Invoke();
    EXPECT_EQ(calls, 0);

    Subscription none = e.Add(nullptr);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(e.Empty());
    e.Invoke();  // nothing to call, and no empty function called
}

}  // namespace
