// The event bus: listeners of exactly one type in one domain, called in subscription order; the
// entries a domain keeps; unsubscribing by what a listener calls; and the sample client.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/eventbus/EventBus.hpp"
#include "core/eventbus/EventBusClient.hpp"
#include "core/eventbus/EventBusInstaller.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/SceneManager.hpp"

namespace vorel {
namespace {

// Scored and Named are separate payload types, so the tests can tell whether an event reaches
// listeners of its own type only.
struct Scored {
    int points = 0;
};
struct Named {
    std::string name;
};

// A listener object: which of its members heard what, in one shared journal.
struct Listener {
    std::string label;
    std::vector<std::string>* journal = nullptr;
    // Each handler writes its object's label, its own name and the payload, so one journal line
    // shows who was called and with what.
    void OnScored(const Scored& e) { journal->push_back(label + ".scored " + std::to_string(e.points)); }
    void Other(const Scored& e) { journal->push_back(label + ".other " + std::to_string(e.points)); }
    void OnNamed(const Named& e) { journal->push_back(label + ".named " + e.name); }
};

// The lines the engine log writes during a test, every level.
class LogCapture {
public:
    // Saves the engine's level and opens it fully. The sink refers to this object, so the
    // destructor must remove it before lines goes away.
    LogCapture() : previous_(engine::Log::GetLevel()) {
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        engine::Log::SetLevel(previous_);
    }
    std::vector<std::string> lines;

private:
    engine::LogLevel previous_;
};

class EventBusTest : public ::testing::Test {
protected:
    // Both listeners write to this one vector, so its order is the order of the calls across
    // objects.
    std::vector<std::string> journal;
    Listener a{"a", &journal};
    Listener b{"b", &journal};
    EventBus bus;
};

TEST_F(EventBusTest, PublishReachesTheListenersOfExactlyItsTypeInItsDomainInSubscriptionOrder) {
    const std::string game = "Game";
    Listener domainObject{"domain", &journal};
    // b goes first, so the expected order can come only from subscription, not from labels or from
    // where the objects are declared.
    bus.Subscribe<Scored>({b, &Listener::OnScored});
    bus.Subscribe<Scored>({a, &Listener::OnScored});
    bus.Subscribe<Scored>({a, &Listener::OnScored});  // twice: heard twice
    bus.Subscribe<Named>({a, &Listener::OnNamed});
    bus.Subscribe<Scored>({b, &Listener::Other}, game);
    // An object can serve as a domain as well as a text; the same listener object is passed again
    // when publishing to it.
    bus.Subscribe<Scored>({a, &Listener::Other}, domainObject);

    bus.Publish(Scored{3});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.scored 3", "a.scored 3", "a.scored 3"}));
    journal.clear();
    // This string is a different object from game, yet it must reach the same listeners.
    bus.Publish(Scored{4}, std::string("Game"));  // a text domain is its value
    bus.Publish(Scored{5}, domainObject);
    bus.Publish(Named{"x"});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.other 4", "a.other 5", "a.named x"}));
}

TEST_F(EventBusTest, UnsubscribingFindsTheListenerByTheMemberAndObjectItCalls) {
    bus.Subscribe<Scored>({a, &Listener::OnScored});
    bus.Subscribe<Scored>({b, &Listener::OnScored});
    bus.Subscribe<Scored>({a, &Listener::OnScored});
    {
        // The capture lasts just for the three misses, each of which logs one warning and throws
        // nothing. The subscriptions made above are unaffected by them.
        LogCapture log;
        bus.Unsubscribe<Scored>({a, &Listener::Other});   // same object, another member
        bus.Unsubscribe<Scored>({b, &Listener::Other});   // another object
        bus.Unsubscribe<Named>({a, &Listener::OnNamed});  // a type never subscribed
        const std::string warning =
            "[EventBus] EventBus could not found subscription to remove for domain(vorel::EventBus)";
        EXPECT_EQ(log.lines, (std::vector<std::string>{warning, warning, warning}));
    }
    // The list goes from a, b, a to b, a. The journal below shows b first; had the last match been
    // removed, a would come first.
    bus.Unsubscribe<Scored>({a, &Listener::OnScored});  // the first of a's two
    bus.Publish(Scored{1});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.scored 1", "a.scored 1"}));
}

TEST_F(EventBusTest, ADomainKeepsItsEntryWhileItHoldsListenersAndALookupMakesOne) {
    const std::string level = "Level";
    bus.Subscribe<Scored>({a, &Listener::OnScored}, level);
    bus.Subscribe<Named>({a, &Listener::OnNamed}, level);
    // Two event types in one domain still count as one entry. The bus's default domain has not
    // been used here and adds none.
    EXPECT_EQ(bus.DomainCount(), 1u);
    bus.Unsubscribe<Scored>({a, &Listener::OnScored}, level);
    EXPECT_EQ(bus.DomainCount(), 1u) << "it still holds a type";
    bus.Unsubscribe<Named>({a, &Listener::OnNamed}, level);
    EXPECT_EQ(bus.DomainCount(), 0u) << "the last type's last listener takes the domain with it";

    // The lookup made by Publish leaves an entry behind, so DomainCount may rise without a
    // subscription and does not tell how many domains have listeners.
    bus.Publish(Scored{1}, std::string("Quiet"));
    EXPECT_EQ(bus.DomainCount(), 1u) << "publishing to a domain nobody heard makes its empty entry";
    EXPECT_TRUE(journal.empty());
}

// A publication calls the listeners that were there when it began. The adder subscribes b while
// the first event is going out, so b hears nothing of it and first appears with the second. An
// exception from a listener passes through Publish to the publisher and skips the listeners behind
// it.
TEST_F(EventBusTest, AThrowingListenerStopsThePublicationAndOneAddedDuringItWaitsForTheNext) {
    struct Thrower {
        void Throw(const Scored&) { throw std::runtime_error("listener failed"); }
    } thrower;
    struct Adder {
        EventBus* bus = nullptr;
        Listener* late = nullptr;
        void Add(const Scored&) { bus->Subscribe<Scored>({*late, &Listener::OnScored}); }
    } adder{&bus, &b};
    bus.Subscribe<Scored>({adder, &Adder::Add});
    bus.Subscribe<Scored>({a, &Listener::OnScored});
    bus.Publish(Scored{1});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.scored 1"}));

    // Left in place, the adder would subscribe b once more with every publication. The order is
    // now a, b, thrower and a's other member, so the second event reaches a and b and then stops.
    bus.Unsubscribe<Scored>({adder, &Adder::Add});
    bus.Subscribe<Scored>({thrower, &Thrower::Throw});
    bus.Subscribe<Scored>({a, &Listener::Other});
    journal.clear();
    EXPECT_THROW(bus.Publish(Scored{2}), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.scored 2", "b.scored 2"})) << "stopped at the thrower";
}

TEST(EventBusClient, PublishesUnheardThenHeardThenUnheardAgain) {
    // Declared before the world so that it is destroyed after it, and lines written while the
    // scene is torn down still find their sink.
    LogCapture log;
    engine::SceneManager world;
    engine::Scene& scene = world.CreateScene("Main");
    scene.CreateGameObject("Client").AddComponent<EventBusClient>();
    // By the end of this single update the component has published three times: before
    // subscribing, while subscribed and after unsubscribing. Only the middle one is received.
    world.Update(1.0f / 60);
    const std::string publishing = "[EventBusClient] EventData event is publishing...";
    std::vector<std::string> client;
    for (const std::string& line : log.lines) {
        // The capture takes lines from the whole engine; the prefix keeps just those of the
        // client.
        if (line.starts_with("[EventBusClient]")) client.push_back(line);
    }
    EXPECT_EQ(client,
              (std::vector<std::string>{publishing, "[EventBusClient] Subscribe to EventData event.", publishing,
                                        "[EventBusClient] Event received with message: Test message.",
                                        "[EventBusClient] Unsubscribe to EventData event.", publishing}));
}

TEST(EventBusInstaller, BindsOneBusForTheScope) {
    engine::di::Container container;
    container.Install<EventBusInstaller>();
    // Two resolves must give the same instance. With one bus each, a publisher and a subscriber in
    // the same scope would not hear each other.
    EXPECT_EQ(container.Resolve<IEventBus>(), container.Resolve<IEventBus>());
    // Looks behind the interface to make sure the binding gives the real EventBus.
    EXPECT_NE(dynamic_cast<EventBus*>(container.Resolve<IEventBus>().get()), nullptr);
}

}  // namespace
}  // namespace vorel
