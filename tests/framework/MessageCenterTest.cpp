#include "framework/MessageCenter.h"

namespace Tavrelo::Framework {
namespace {

constexpr MessageType NEWS = MessageType::Day_Changed;

struct Reader : Object {
    Reader(std::string& log, char mark) : log(log), mark(mark) { Subscribe(NEWS, this, &Reader::Read); }

    void Read() {
        log += mark;
        if (then) {
            std::exchange(then, nullptr)();
        }
    }

    std::string& log;
    char mark;
    Action then;
};

TEST(MessageCenter, AHandlerAddedTwiceRunsTwiceAndIsRemovedOneAtATime) {
    std::string log;
    Reader a(log, 'a');
    Reader b(log, 'b');
    Subscribe(NEWS, &a, &Reader::Read);
    Send(NEWS);
    Unsubscribe(NEWS, &a, &Reader::Read);
    Send(NEWS);
    EXPECT_EQ(log, "aba"
                   "ba");
}

TEST(MessageCenter, ChangesDuringADeliveryNeitherSkipNorRepeatAHandler) {
    std::string log;
    Reader leaving(log, 'a');
    Reader next(log, 'b');
    Reader removed(log, 'c');
    auto destroyed = std::make_unique<Reader>(log, 'd');
    std::optional<Reader> late;
    leaving.then = [&] {
        UnsubscribeAll(&leaving);
        UnsubscribeAll(&removed);
        destroyed.reset();
        late.emplace(log, 'e');
    };
    Send(NEWS);
    EXPECT_EQ(log, "abe");
}

TEST(MessageCenter, AFailingHandlerEndsTheDeliveryAndReachesTheSender) {
    std::string log;
    Reader failing(log, 'a');
    Reader next(log, 'b');
    failing.then = [] { throw std::runtime_error("fault"); };
    EXPECT_THROW(Send(NEWS), std::runtime_error);
    Send(NEWS);
    EXPECT_EQ(log, "a"
                   "ab");
}

} // namespace
} // namespace Tavrelo::Framework
