/*
 * Checks how SDL events and process signals turn into the application's quit, pause and focus
 * events. A Listener subscribes to the process-wide AppEvents and records each event as a word;
 * AppEventSource raises those events from the SDL events it is handed or from a signal noticed on
 * a poll. The listener has to exist before anything is raised, since it records only what arrives
 * while it is subscribed. Tests then compare the recorded words in order.
 */
#include "engine/platform/AppEventSource.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/QuitSignal.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace Engine::Platform;

namespace {

// Listens to the process-wide application events and writes down what arrives.
class Listener {
public:
    Listener() {
        AppEvents& events = AppEvents::Instance();
        quitSubscription = events.OnQuit.Add([this] { seen.push_back("quit"); });
        pauseSubscription = events.OnPause.Add([this](bool p) { seen.push_back(p ? "pause" : "resume"); });
        focusSubscription = events.OnFocus.Add([this](bool f) { seen.push_back(f ? "focus" : "blur"); });
    }
    // The callbacks hold `this`, so the object must stay where it was built. Declaring the copy
    // operations deleted also keeps the compiler from supplying a move.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::vector<std::string> seen;

private:
    // Declared after `seen` and so destroyed before it: the callbacks' subscriptions end while the
    // vector they write to still exists.
    Engine::Subscription quitSubscription, pauseSubscription, focusSubscription;
};

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct EventCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

const std::vector<EventCase> eventCases = {
    {"Quit", {Plain(SDL_QUIT)}, {"quit"}},
    {"QuitOnce", {Plain(SDL_QUIT), Plain(SDL_APP_TERMINATING)}, {"quit"}},
    {"MinimiseAndRestore", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, {"pause", "resume"}},
    {"BackgroundAndForeground", {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)}, {"pause", "resume"}},
    // Minimising on a phone-like system also sends the app to the background: one pause, one save.
    {"PauseOnlyOnChange",
     {Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_HIDDEN),
      Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_SHOWN)},
     {"pause", "resume"}},
    {"RestoreWithoutPauseIsNothing", {Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_SHOWN)}, {}},
    {"Focus", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {"blur", "focus"}},
    {"Unrelated", {Plain(SDL_KEYDOWN), Window(SDL_WINDOWEVENT_MOVED)}, {}},
};

class AppEventSourceTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(AppEventSourceTest, WindowEventsReachListeners) {
    Listener listener;
    AppEventSource source;
    for (const SDL_Event& e : GetParam().events) source.Handle(e);
    // The whole list is compared, so a repeated or extra event fails just as a missing one does:
    // the five events of PauseOnlyOnChange must leave exactly two words.
    EXPECT_EQ(listener.seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppEventSourceTest, ::testing::ValuesIn(eventCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AppEventsTest, EveryListenerHearsEachEventAndARemovedOneNoLonger) {
    auto first = std::make_unique<Listener>();
    Listener second;
    AppEvents::Instance().RaisePause(true);
    // Destroying the listener has to end its subscriptions; a callback still registered would
    // write into freed memory on the next raise.
    first.reset();
    AppEvents::Instance().RaiseFocus(false);
    AppEvents::Instance().RaiseQuit();
    EXPECT_EQ(second.seen, (std::vector<std::string>{"pause", "blur", "quit"}));
}

class QuitSignalTest : public ::testing::TestWithParam<int> {
protected:
    // The request is kept in static state that outlives a test, so it is cleared on both sides to
    // keep one case's signal out of the next.
    void SetUp() override { QuitSignal::Clear(); }
    void TearDown() override { QuitSignal::Clear(); }
};

TEST_P(QuitSignalTest, SignalBecomesOneQuitEventOnTheNextPoll) {
    ASSERT_TRUE(QuitSignal::Install());
    Listener listener;
    AppEventSource source;
    source.PollQuitSignal();
    EXPECT_TRUE(listener.seen.empty());

    // raise() returns only after the handler has run, so the flag can be checked straight away.
    std::raise(GetParam());  // would end the test program if the handler were not in place
    EXPECT_TRUE(QuitSignal::Requested());
    EXPECT_TRUE(listener.seen.empty()) << "the handler only sets the flag";
    source.PollQuitSignal();
    // The first poll takes the request and raises quit; this second one must find nothing left.
    source.PollQuitSignal();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"quit"});
    EXPECT_FALSE(QuitSignal::Requested());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& testCase) { return std::string(testCase.param == SIGINT ? "Interrupt" : "Terminate"); });

}  // namespace
