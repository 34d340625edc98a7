/*
 * Checks pooled and injected object creation: how a pool makes, hands out and takes back items,
 * and how a container turns a factory binding into a working factory. The pool tests run on a
 * helper whose hooks log each creation, spawn and despawn, so order and reuse can be compared as
 * plain strings. The factory tests bind first, call Initialize, then resolve a factory and call
 * Create on it. A factory depends on its container: once that is gone, Create throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.hpp"
#include "engine/di/MemoryPool.hpp"

namespace {

using engine::di::Container;
using engine::di::Factory;
using engine::di::MemoryPool;
using engine::di::MemoryPoolSettings;
using engine::di::PoolGrowth;

// Serial is set once when an item is made and stays with it through reuse, while score is
// overwritten at each spawn. That makes a reused item distinguishable from a new one in the
// journal.
struct ScoreText {
    int score = 0;
    int serial = 0;
};
using ScorePool = MemoryPool<ScoreText, int>;

// A pool whose hooks write into a journal, numbering the items it makes.
struct JournaledPool {
    // The hooks capture this, so the object must stay where it was built; a copy or move would
    // leave them writing into the old one.
    explicit JournaledPool(MemoryPoolSettings settings = {})
        : pool({[this] {
                    // Pre-increment, so the first item has serial 1 and made equals the number of
                    // items created so far.
                    return std::make_shared<ScoreText>(ScoreText{0, ++made});
                },
                [this](ScoreText& t) { journal.push_back("created " + std::to_string(t.serial)); },
                [this](ScoreText& t, int score) {
                    t.score = score;
                    journal.push_back("spawned " + std::to_string(t.serial));
                },
                [this](ScoreText& t) { journal.push_back("despawned " + std::to_string(t.serial)); }},
               settings) {}
    int made = 0;
    std::vector<std::string> journal;
    // Must stay the last member: with an initial size above zero the pool runs its hooks while it
    // is being constructed, and they use made and journal, which have to exist by then.
    ScorePool pool;
};

TEST(MemoryPool, MakesTheInitialSizeAndReusesReturnedItems) {
    JournaledPool p({.InitialSize = 2});
    EXPECT_EQ(p.journal, (std::vector<std::string>{"created 1", "created 2"}));
    // Returned and pre-made items come back last in, first out. After making 1 and 2, the first
    // spawn gets serial 2 and the second serial 1, so b is serial 1 and the journal below reads
    // "spawned 2", "spawned 1".
    auto a = p.pool.Spawn(10);
    auto b = p.pool.Spawn(20);
    auto c = p.pool.Spawn(30);  // grows by one
    EXPECT_EQ(p.made, 3);
    EXPECT_EQ(c->score, 30);
    p.pool.Despawn(*b);
    auto again = p.pool.Spawn(40);
    EXPECT_EQ(again, b);  // the returned item, reinitialized with the new arguments
    EXPECT_EQ(again->score, 40);
    EXPECT_EQ(p.made, 3);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"created 1", "created 2", "spawned 2", "spawned 1", "created 3",
                                                   "spawned 3", "despawned 1", "spawned 1"}));
    EXPECT_EQ(p.pool.NumActive(), 3u);
    EXPECT_EQ(p.pool.NumInactive(), 0u);
}

TEST(MemoryPool, GrowsByItsGrowthRule) {
    struct Case {
        PoolGrowth growth;
        int initial;
        int spawns;
        int expectedTotal;
    };
    const Case cases[] = {
        {PoolGrowth::OneAtATime, 0, 3, 3},
        {PoolGrowth::Doubling, 0, 3, 4},  // 0 -> 1 -> 2 -> 4
        {PoolGrowth::Doubling, 3, 4, 6},
        {PoolGrowth::Fixed, 2, 2, 2},
    };
    for (const Case& test : cases) {
        JournaledPool p({.InitialSize = test.initial, .Growth = test.growth});
        std::vector<std::shared_ptr<ScoreText>> out;
        for (int i = 0; i < test.spawns; ++i) out.push_back(p.pool.Spawn(i));
        // Counts active and idle items together, so doubling shows up as a total above the number
        // of spawns.
        EXPECT_EQ(static_cast<int>(p.pool.NumTotal()), test.expectedTotal) << static_cast<int>(test.growth);
    }
}

TEST(MemoryPool, AnExhaustedFixedPoolRefusesToSpawn) {
    JournaledPool p({.InitialSize = 1, .Growth = PoolGrowth::Fixed});
    auto item = p.pool.Spawn(1);
    // The failed request must not disturb the pool: the one item can still be returned and is then
    // handed out again.
    EXPECT_THROW(p.pool.Spawn(2), std::logic_error);
    p.pool.Despawn(*item);
    EXPECT_EQ(p.pool.Spawn(3), item);
}

TEST(MemoryPool, DespawningTwiceOrAForeignItemIsAnError) {
    JournaledPool p;
    auto item = p.pool.Spawn(1);
    p.pool.Despawn(*item);
    // Written as try and catch because the message is checked too, which EXPECT_THROW alone can't
    // do. Twice-returned items need their own wording, "despawned twice".
    try {
        p.pool.Despawn(*item);
        FAIL() << "second despawn accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("despawned twice"), std::string::npos);
    }
    // Has the right type but was never made by this pool, so the type system lets it through and
    // only a runtime check can reject it.
    ScoreText stranger;
    EXPECT_THROW(p.pool.Despawn(stranger), std::logic_error);
    EXPECT_EQ(p.pool.NumInactive(), 1u);  // the pool was not corrupted by either
    EXPECT_EQ(p.pool.Spawn(2), item);
}

struct Bus {};
struct Panel {
    Panel(Bus& bus, std::string name) : bus(bus), name(std::move(name)) {}
    // Held by reference, so the test can compare addresses and see whether the panel got the
    // container's single Bus or another one.
    Bus& bus;
    std::string name;
};

TEST(Factory, FromNewPassesTheResolvedDependenciesThenTheArguments) {
    Container c;
    c.Bind<Bus>().AsSingle();
    // The template arguments of BindFactory name the product and what Create takes; those of
    // FromNew name what the container supplies. Create("won") therefore builds Panel(bus, "won").
    c.BindFactory<Panel, std::string>().FromNew<Bus>();
    c.Initialize();
    auto factory = c.Resolve<Factory<Panel, std::string>>();
    auto a = factory->Create("won");
    auto b = factory->Create("lost");
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->bus, c.Resolve<Bus>().get());
    EXPECT_EQ(b->name, "lost");
}

TEST(Factory, FromPoolMakesItemsOnDemandAndSharesThePoolUnderTheSameId) {
    Container c;
    int made = 0;
    for (const char* currency : {"coin", "gem"}) {
        c.BindFactory<ScoreText, int>().WithId(currency).FromPool(
            {.Create =
                 [&made] {
                     return std::make_shared<ScoreText>(ScoreText{0, ++made});
                 },
             .OnSpawned = [](ScoreText& t, int score) { t.score = score; }});
    }
    c.Initialize();
    EXPECT_EQ(made, 0);  // initial size 0: nothing before the first request
    auto coins = c.Resolve<Factory<ScoreText, int>>("coin");
    auto first = coins->Create(7);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->score, 7);
    // The factory and the pool resolve under the same id and work on the same items. Returning
    // first to the pool here is why the next Create yields that very object.
    c.Resolve<ScorePool>("coin")->Despawn(*first);
    EXPECT_EQ(coins->Create(9), first);
    auto gem = c.Resolve<Factory<ScoreText, int>>("gem")->Create(1);
    EXPECT_NE(gem, first);  // each id has its own pool
    EXPECT_EQ(c.Resolve<ScorePool>("gem")->NumActive(), 1u);
    // Both pools were bound with an id, and a lookup without one doesn't fall back to them.
    EXPECT_FALSE(c.HasBinding<ScorePool>());
}

TEST(Factory, UsingAFactoryAfterItsContainerIsGoneIsAnError) {
    // Declared outside the block so that the factory object outlives the container and its Bus.
    std::shared_ptr<Factory<Panel, std::string>> factory;
    {
        Container c;
        c.Bind<Bus>().AsSingle();
        c.BindFactory<Panel, std::string>().FromNew<Bus>();
        c.Initialize();
        factory = c.Resolve<Factory<Panel, std::string>>();
    }
    EXPECT_THROW(factory->Create("late"), std::logic_error);
}

}  // namespace
