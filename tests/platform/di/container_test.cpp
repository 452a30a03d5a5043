/*
 * Checks the container's promises one by one: how long a resolved instance lives, what a missing
 * dependency yields, which of two bindings wins, and how ticking, installers and signals are
 * driven through it. Each test builds its own DiContainer on the stack, so bindings do not carry
 * over between tests. What they do share is the static Counter::made, which a test must reset
 * before it counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

using namespace platform;

namespace {

struct Clock {
    virtual ~Clock() = default;
    virtual int Now() = 0;
};
struct FixedClock : Clock {
    int Now() override { return 42; }
};
struct Counter {
    static inline int made = 0;
    Counter() { ++made; }
};
struct Service : Injectable {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Counter> optional;
    void Construct(DiContainer& c) override {
        clock = c.Resolve<Clock>();
        // TryResolve leaves a null pointer when Counter has no binding, where Resolve throws
        // ResolveError, so an optional dependency has to go through TryResolve.
        optional = c.TryResolve<Counter>();
    }
};
struct Ticker : Tickable {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

struct Recording : Installer {
    std::string id;
    std::vector<std::string>* order;
    Recording(std::string i, std::vector<std::string>* o) : id(std::move(i)), order(o) {}
    void InstallBindings(DiContainer&) override { order->push_back(id); }
};

TEST(ContainerTest, SingleTransientAndInterfaces) {
    DiContainer c;
    Counter::made = 0;
    c.Bind<Clock>().To<FixedClock>().AsSingle();
    c.Bind<Counter>().To<Counter>().AsTransient();
    EXPECT_EQ(c.Resolve<Clock>(), c.Resolve<Clock>());
    EXPECT_EQ(c.Resolve<Clock>()->Now(), 42);
    EXPECT_NE(c.Resolve<Counter>(), c.Resolve<Counter>());
    // Two transient resolves give two objects, so the count goes from 0 to 2; binding alone
    // creates none.
    EXPECT_EQ(Counter::made, 2);
    EXPECT_EQ(c.Resolve<DiContainer>().get(), &c);
}

TEST(ContainerTest, ConstructInjectionWithOptionalDependency) {
    DiContainer c;
    c.Bind<Clock>().To<FixedClock>().AsSingle();
    auto s = c.Instantiate<Service>();
    EXPECT_EQ(s->clock, c.Resolve<Clock>());
    EXPECT_EQ(s->optional, nullptr);
    EXPECT_THROW(c.Resolve<Ticker>(), ResolveError);
}

TEST(ContainerTest, UnlessAlreadyBoundKeepsTheFirstBinding) {
    DiContainer c;
    auto first = std::make_shared<FixedClock>();
    c.BindInstance<Clock>(first);
    EXPECT_TRUE(c.BindIfNotBound<Clock>().To<FixedClock>().AsSingle().Skipped());
    EXPECT_EQ(c.Resolve<Clock>(), first);
}

TEST(ContainerTest, InterfacesAndSelfShareOneInstanceAndTick) {
    DiContainer c;
    c.BindInterfacesAndSelfTo<Ticker, Tickable>();
    EXPECT_EQ(c.Resolve<Tickable>().get(), c.Resolve<Ticker>().get());
    c.Tick();
    c.Tick();
    // One instance sits behind both bindings, so two container ticks give 2; a tickable registered
    // once per bound type would give 4.
    EXPECT_EQ(c.Resolve<Ticker>()->ticks, 2);
    EXPECT_EQ(c.TickableCount(), 1);
}

TEST(ContainerTest, InstallersRunInOrderWithoutDuplicatesThenNonLazy) {
    DiContainer c;
    std::vector<std::string> order;
    Recording a("a", &order), b("b", &order);
    Counter::made = 0;
    c.Bind<Counter>().To<Counter>().AsSingle().NonLazy();
    // Installer a is passed twice but logs once. The NonLazy counter has been made by the time
    // this returns, though nothing resolved it.
    RunInstallers(c, {&a, &b, &a});
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Counter::made, 1);
    Recording late("late", &order);
    RunInstallers(c, {&late});
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(Counter::made, 1);
}

TEST(ContainerTest, SignalBusDeliversDeclaredSignals) {
    DiContainer c;
    c.BindSignalBus();
    struct Closed {
        int id;
    };
    c.DeclareSignal<Closed>();
    int got = 0;
    c.Resolve<SignalBus>()->Subscribe<Closed>([&](const Closed& s) { got = s.id; });
    c.Resolve<SignalBus>()->Fire(Closed{7});
    EXPECT_TRUE(c.IsSignalDeclared<Closed>());
    EXPECT_EQ(got, 7);
}

} // namespace
