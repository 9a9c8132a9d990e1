/*
 * Follows what happens to references, delegates, events and stored parameters when the object they
 * point to goes away. Counter is the target in each test, and its total shows which calls got
 * through. The tests end its life at a chosen moment, by Expire or by resetting its owner, and
 * then use what still refers to it.
 */
#include "engine/core/Event.h"
#include "engine/core/Params.h"

namespace Tavrelo {
namespace {

// The using line lets the tests call Expire directly, so an object can be given up while its
// memory is still there.
struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    using Object::Expire;

    int total = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> early = counter.get();
    EXPECT_EQ(early->total, 0);

    counter->Expire();
    EXPECT_FALSE(early);
    // A reference made after Expire is as false as one made before, although the counter still
    // exists.
    EXPECT_FALSE(Ref<Counter>(counter.get()));

    counter.reset();
    EXPECT_TRUE(early.IsLost());
    EXPECT_THROW(early->Tick(), std::logic_error);
}

TEST(Delegate, ComparesByObjectAndMethod) {
    using Handler = Delegate<void(int)>;
    Counter a;
    Counter b;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Tick));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    // Each lambda expression has a type of its own, so two that look the same are still different
    // handlers.
    EXPECT_NE(Handler(&a, [] {}), Handler(&a, [] {}));
}

TEST(Event, SurvivesAHandlerThatDestroysItAndSkipsDeadOwners) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Counter>();
    Counter survivor;
    // This first handler destroys the event and the second handler's owner in the middle of Raise.
    // The second must then be skipped, and the third must still run and add 5, so Raise cannot
    // lean on the event's own storage after a call.
    event->Add(&survivor, [&] {
        event.reset();
        doomed.reset();
    });
    event->Add(doomed.get(), [] { FAIL(); });
    event->Add(&survivor, &Counter::Add);
    event->Raise(5);
    EXPECT_EQ(survivor.total, 5);
}

TEST(Params, ConvertsNumbersHoldsObjectsWeaklyAndRefusesOtherTypes) {
    auto counter = std::make_unique<Counter>();
    const Params params{{"count", 3},
                        {"name", "fern"},
                        {"object", counter.get()},
                        {"none", std::optional<int>()},
                        {"tick", Guard(counter.get(), &Counter::Tick)}};
    EXPECT_EQ(params.Get<float>("count"), 3.0f);
    EXPECT_EQ(params.Get<std::string>("name"), "fern");
    // An empty optional counts as no value, so the fallback of 7 is given.
    EXPECT_EQ(params.Get<int>("none", 7), 7);
    EXPECT_THROW(params.Get<int>("name"), std::logic_error);

    params.Get<Action>("tick")();
    EXPECT_EQ(params.Get<Counter*>("object")->total, 1);
    counter.reset();
    // The guarded call does nothing once its counter is gone, and the stored pointer reads as null
    // instead of dangling.
    params.Get<Action>("tick")();
    EXPECT_EQ(params.Get<Counter*>("object"), nullptr);
}

} // namespace
} // namespace Tavrelo
