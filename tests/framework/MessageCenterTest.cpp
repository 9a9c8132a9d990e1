/*
 * Checks whom the message center reaches, in what order, and what happens when handlers change or
 * fail during a delivery. Each reader appends its mark to a shared string, so an expected text
 * such as "aba" spells out the calls.
 */
#include "framework/MessageCenter.h"
#include "support/ExpectedError.h"

namespace Tavrelo::Framework {
namespace {

constexpr MessageType NEWS = MessageType::Day_Changed;

struct Reader : Object {
    // Constructing a reader subscribes it, so the order of construction is the order of delivery.
    Reader(std::string& log, char mark) : log(log), mark(mark) { Subscribe(NEWS, this, &Reader::Read); }

    void Read() {
        log += mark;
        if (then) {
            // The action is taken out before it runs, so it happens once even if it throws, and
            // later deliveries just log the mark.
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
    // The first send gives "aba". Removal takes the earlier of the two entries, leaving b ahead of
    // a.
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
    // Runs inside a's turn. c and d are gone before their turns come, while e, subscribed during
    // the delivery, is still reached by it.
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

TEST(MessageCenter, AValueThatIsNoMessageTypeHasNoNameAndReachesNobody) {
    // One past the last member, as the members count up from zero.
    const auto stray = static_cast<MessageType>(TableOf<MessageType>().Members().size());
    EXPECT_EQ(MessageTypeExtension::ToNameString(MessageType::Day_Changed), "Day_Changed");
    EXPECT_EQ(MessageTypeExtension::ToNameString(stray), std::nullopt);
    EXPECT_EQ(EnumExtension::ToNameString(static_cast<MessageType>(-1)), std::nullopt);

    std::string log;
    Reader byNumber(log, 'n');
    // Listens under the number as text, to catch a stray value being sent under its numeral for
    // want of a name.
    MessageCenter::Instance().AddListener(std::to_string(ToInt(stray)),
                                          MessageEvent(&byNumber, &Reader::Read));
    Reader byType(log, 't');
    {
        const ExpectedError refused("no member");
        Subscribe(stray, &byType, &Reader::Read);
    }
    Send(stray);
    EXPECT_FALSE(TypableMessage(stray).Is(stray));
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace Tavrelo::Framework
