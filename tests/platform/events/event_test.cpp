/*
 * Checks the order in which an Event calls its handlers, the two ways to remove one, and what
 * happens when handlers change the event or throw while it runs. Handlers write to the shared
 * heard list, which the fixture clears before each test, so its contents show both who was called
 * and in what order. A last test covers SignalBus, which delivers by the type of the signal.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/Event.h"
#include "platform/events/SignalBus.h"

using namespace platform;

namespace {

std::vector<std::string> heard;

struct Base {
    std::string id;
    void OnBase(int v) { heard.push_back(id + ".base" + std::to_string(v)); }
};
struct Listener : Base {
    void On(int v) { heard.push_back(id + ".on" + std::to_string(v)); }
    void Other(int v) { heard.push_back(id + ".other" + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    Event<int> event;
    Listener a{{"a"}}, b{{"b"}};
};

TEST_F(EventTest, InvokesEveryHandlerInOrderOfAdding) {
    event.Add(&a, &Listener::On);
    event.Add([](int v) { heard.push_back("fn" + std::to_string(v)); });
    // A method inherited from Base can be registered on a Listener.
    event.Add(&b, &Base::OnBase);
    event(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.on1", "fn1", "b.base1"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, RemovalByIdentityTakesTheLatestOfIdenticalRegistrations) {
    event.Add(&a, &Listener::On);
    event.Add([](int) { heard.push_back("between"); });
    event.Add(&a, &Listener::On);
    // Object and method must both match: the first try has the wrong method, the second the wrong
    // object.
    EXPECT_FALSE(event.Remove(&a, &Listener::Other));
    EXPECT_FALSE(event.Remove(&b, &Listener::On));
    EXPECT_TRUE(event.Remove(&a, &Listener::On));
    event(1);
    // The earlier registration is the one left, since a.on1 still comes before between.
    EXPECT_EQ(heard, (std::vector<std::string>{"a.on1", "between"}));
    EXPECT_TRUE(event.Remove(&a, &Listener::On));
    EXPECT_FALSE(event.Remove(&a, &Listener::On));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, RemovalByHandleTakesThatRegistration) {
    auto first = event.Add([](int) { heard.push_back("first"); });
    event.Add([](int) { heard.push_back("second"); });
    auto member = event.Add(&b, &Base::OnBase);
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_TRUE(event.Remove(member));
    event(2);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(EventTest, HandlersAddedOrRemovedDuringAnInvocationTakeEffectAfterIt) {
    // Declared before the first handler, which captures it by reference and reads it when invoked.
    // By then it holds the handle assigned below.
    EventHandle late = 0;
    event.Add([&](int v) {
        heard.push_back("first" + std::to_string(v));
        // Limits the changes to the first invocation; otherwise the second would add yet another
        // handler.
        if (v == 1) {
            event.Remove(late);
            event.Add([](int w) { heard.push_back("added" + std::to_string(w)); });
        }
    });
    late = event.Add([](int v) { heard.push_back("late" + std::to_string(v)); });
    event(1);
    event(2);
    // In the first call late still runs although it was removed, and the new handler waits. The
    // second call shows both changes.
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "late1", "first2", "added2"}));
}

TEST_F(EventTest, AThrowingHandlerEndsTheInvocationForItsCaller) {
    event.Add([](int) { throw std::runtime_error("handler failed"); });
    event.Add(&a, &Listener::On);
    EXPECT_THROW(event(1), std::runtime_error);
    // The listener added after the throwing handler is never reached.
    EXPECT_TRUE(heard.empty());
}

struct Scored {
    int points;
};

TEST(SignalBusTest, DeliversEachSignalTypeToItsSubscribers) {
    SignalBus bus;
    std::vector<int> got;
    auto handle = bus.Subscribe<Scored>([&](const Scored& s) { got.push_back(s.points); });
    bus.Subscribe<int>([&](const int&) { got.push_back(-1); });
    bus.Fire(Scored{3});
    EXPECT_EQ(bus.SubscriberCount<Scored>(), 1u);
    EXPECT_TRUE(bus.Unsubscribe<Scored>(handle));
    bus.Fire(Scored{4});
    // The int subscriber would have pushed -1, so Scored signals did not reach it, and the 4 came
    // after the unsubscription.
    EXPECT_EQ(got, std::vector<int>{3});
}

} // namespace
