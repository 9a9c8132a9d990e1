/*
 * Checks how inbox and system messages are read, kept and claimed. Messages reach User() from a
 * fetch, a push from the server or the login, and each is known by its id, which guards against
 * listing or paying it twice. Inbox messages leave the list when claimed, while system messages
 * stay listed and rely on a record of claimed ids. Several tests crash and reload right after a
 * claim to show that both the pay and that record are already saved.
 */
#include "energy/rules/EnergyModelDatabase.h"
#include "social/SocialTest.h"

namespace Tavrelo::Game {

namespace {

class Inbox : public SocialTest {
protected:
    // Takes the bare message array as text and wraps it in the object that the "get" operation
    // answers with.
    void Fetch(const char* messages) {
        Answer("get", Json::Object({{"messages", Json::Parse(messages)}}));
        App().RequestSocialMessage();
        RunFrames();
    }

    // The currency name serves as the message id too, so a second call with the same name gives a
    // new message only after the first has left the inbox. The quantity is sent as text on
    // purpose.
    static SocialMessagePtr Reward(const char* currency) {
        User().OnReceiveServerMessage(
            Json::Object({{"id", currency}, {"type", "reward"}, {"currency", currency}, {"quantity", "7"}}));
        return Model().SocialMessageList().back();
    }
};

TEST_F(Inbox, KeepsOneMessageForEachIdEvenAcrossAKill) {
    // Set beforehand so that the check at the end proves that a fetch clears it.
    Model().HasNewSocialMessage = true;
    Fetch(R"([{"id": "1", "type": "announcement", "title": "Old", "url": "https://example.org"}, 5,
              {"id": "2", "type": "donateOrder", "name": "Ann", "userId": "a", "url": "ignored"}, {"id": "3"}])");
    // Id "1" is already held, so the old title stays. The number 5 in the first answer is skipped,
    // while "3", which has nothing but an id, is kept.
    Fetch(R"([{"id": "1", "type": "announcement", "title": "New"}])");
    CrashAndReload();

    const auto& inbox = Model().SocialMessageList();
    ASSERT_EQ(inbox.size(), 3);
    EXPECT_EQ(inbox[0]->title, "Old");
    EXPECT_EQ(inbox[0]->url, "https://example.org");
    EXPECT_EQ(inbox[1]->addFriendUserID, "a");
    // A link is kept for an announcement but not for a donateOrder message.
    EXPECT_EQ(inbox[1]->url, "");
    EXPECT_FALSE(Model().HasNewSocialMessage);
    // An announcement has nothing to pay, so claiming it fails.
    EXPECT_FALSE(User().ClaimSocialMessage(inbox[0]));
}

// The rest of a long inbox comes with the next fetch, which names the last message taken.
TEST_F(Inbox, ALongAnswerIsTakenAHundredAtATime) {
    std::string messages = "[";
    for (int id = 1; id <= 20000; ++id) {
        // Doubled braces print as single ones, and the comma goes before each message but the
        // first, so the text is one valid JSON array.
        messages += fmt::format(R"({}{{"id": "{}", "type": "announcement", "title": "Note"}})",
                                id > 1 ? "," : "", id);
    }
    messages += "]";
    Fetch(messages.c_str());
    EXPECT_EQ(Model().SocialMessageList().size(), 100);
    // The mark stays on because messages are left over. The next fetch names "100", the last one
    // taken, and its empty answer turns the mark off.
    EXPECT_TRUE(Model().HasNewSocialMessage);
    Fetch("[]");
    EXPECT_EQ(sent["get"].back().at("lastMessageId"), "100");
    EXPECT_FALSE(Model().HasNewSocialMessage);
}

// A quantity may be a number or text holding a number; anything else gives 0 and the message is
// still read. Without a type the currency, quantity and link are all ignored.
TEST_F(Inbox, ARewardReadsItsCurrencyAndWholeQuantityAndAMessageMayHaveNoKind) {
    struct Case {
        const char* json;
        std::string type;
        std::string currency;
        double quantity;
    };
    const std::vector<Case> cases{
        {R"({"type": "reward", "currency": "ruby", "quantity": 7})", "reward", "ruby", 7},
        {R"({"type": "reward", "currency": "energy", "quantity": "12"})", "reward", "energy", 12},
        {R"({"type": "reward", "quantity": 3})", "reward", "", 3},
        {R"({"type": "reward", "currency": 5})", "reward", "", 0},
        {R"({"type": "reward", "currency": "ruby", "quantity": "seven"})", "reward", "ruby", 0},
        {R"({"type": "reward", "currency": "ruby", "quantity": [1]})", "reward", "ruby", 0},
        {R"({"title": "Hello", "currency": "ruby", "quantity": 4, "url": "https://example.org"})", "", "", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.json);
        const SocialMessagePtr message = User().ParseSocialMessageJson(Json::Parse(row.json));
        EXPECT_EQ(message->type, row.type);
        EXPECT_EQ(message->currencyType, row.currency);
        EXPECT_EQ(message->currencyQuantity, row.quantity);
        EXPECT_EQ(message->url, "");
    }
}

// The quantity of 500 in the message must have no effect, because a gift draws its currency and
// amount when it is read.
TEST_F(Inbox, AGiftDrawsItsOwnReward) {
    const Json gift = Json::Parse(R"({"type": "gift", "quantity": 500})");
    const double energy = 25 * EnergyModelDatabase::Instance().GetFactor(ProductionType::Energy);
    std::map<std::string, int> drawn;
    for (int reading = 0; reading < 3000; ++reading) {
        const SocialMessagePtr message = User().ParseSocialMessageJson(gift);
        ++drawn[message->currencyType];
        // Energy is rounded to a whole number, so it may differ from the exact product by up to a
        // half. The other currencies give 1.
        ASSERT_NEAR(message->currencyQuantity, message->currencyType == "energy" ? energy : 1, 0.5);
    }
    // The expected shares are 49, 49 and 2 percent of 3000 draws. The margins are a little over
    // three standard deviations, about 27 for the large shares and 8 for the small one, so a miss
    // by pure chance is rare.
    EXPECT_NEAR(drawn["energy"], 1470, 90);
    EXPECT_NEAR(drawn["ruby"], 1470, 90);
    EXPECT_NEAR(drawn["amethyst"], 60, 25);
}

// 25 energy scaled by the factor of the highest kind, a half going to the even neighbour.
TEST_F(Inbox, AGiftOfEnergyRoundsAHalfToTheEvenNeighbour) {
    const Json gift = Json::Parse(R"({"type": "gift"})");
    // Worked out: 25 times 0.5 is 12.5 and goes to 12, 25 times 0.75 is 18.75 and goes to 19, and
    // 25 times 1.5 is 37.5 and goes to 38. These factors are exact in binary, so they can be
    // compared for equality.
    for (const auto& [kinds, factor, energy] :
         {std::tuple{4, 0.5f, 12.0}, {7, 0.75f, 19.0}, {16, 1.5f, 38.0}}) {
        Grants::Kinds(kinds);
        ASSERT_EQ(EnergyModelDatabase::Instance().GetFactor(ProductionType::Energy), factor);
        SocialMessagePtr message = User().ParseSocialMessageJson(gift);
        // The currency is drawn at random, so the gift is read again until energy comes up.
        while (message->currencyType != "energy") {
            message = User().ParseSocialMessageJson(gift);
        }
        EXPECT_EQ(message->currencyQuantity, energy) << kinds;
    }
}

TEST_F(Inbox, AClaimPaysOnceAndIsSaved) {
    // The keys are pointers, so the map is not sorted by name. That does no harm, as each round
    // takes its own starting amount and leaves the inbox empty.
    const std::map<const char*, CurrencyType> rewards{{"ruby", CurrencyType::Ruby},
                                                      {"energy", CurrencyType::Energy},
                                                      {"amethyst", CurrencyType::Purplegem},
                                                      {"adVoucher", CurrencyType::AdTicket}};
    for (const auto& [name, currency] : rewards) {
        const double before = Possessed(currency);
        const SocialMessagePtr message = Reward(name);
        EXPECT_TRUE(User().ClaimSocialMessage(message));
        // The caller still holds the message after it has left the inbox, so the claim itself has
        // to refuse a second payment.
        EXPECT_FALSE(User().ClaimSocialMessage(message));
        CrashAndReload();
        EXPECT_EQ(Possessed(currency), before + 7) << name;
        EXPECT_TRUE(Model().SocialMessageList().empty());
    }
}

// Claiming removes a message even when its reward cannot be granted: "Zeveradu_12", "drawTicket"
// and "gold" add nothing, yet the inbox ends up empty.
TEST_F(Inbox, SkinsAreGrantedByNameAndWhatCannotBeGrantedIsDropped) {
    for (const char* name :
         {"amethystTree", "AmethystTree_03", "Zeveradu_05", "Zeveradu_12", "drawTicket", "gold"}) {
        User().ClaimSocialMessage(Reward(name));
    }
    EXPECT_THAT(Model().ActivityAmethystSkins(),
                testing::ElementsAre(SkinsRef::AmethystTree_01, SkinsRef::AmethystTree_03));
    EXPECT_THAT(Model().ActivityZavirovaVkins(), testing::ElementsAre(SkinsRef::Zeveradu_05));
    EXPECT_EQ(Possessed(CurrencyType::LotteryTicket), 0);
    EXPECT_TRUE(Model().SocialMessageList().empty());
}

// A login is new only if it brings an unknown id. Ids "1" and "2" are new at first, "2" alone is
// not, and a null list changes nothing.
TEST_F(Inbox, TheLoginMarksOnlySystemMessagesThatAreNew) {
    const auto isNewAfter = [](const char* messages) {
        Model().HasNewSystemMessage = false;
        User().OnLoginComplete(2, Json::Parse(messages), {}, {});
        return Model().HasNewSystemMessage;
    };
    EXPECT_TRUE(isNewAfter(R"([{"id": "1"}, {"id": "2"}, 3])"));
    EXPECT_FALSE(isNewAfter(R"([{"id": "2"}])"));
    EXPECT_FALSE(isNewAfter("null"));
    // The second login replaced the list with its single message, and the null one after it left
    // that in place.
    ASSERT_EQ(Model().SystemMessageList().size(), 1);
    EXPECT_TRUE(Model().SystemMessageList()[0]->isSystemMessage);
    // No inbox was fetched here, so the login alone has set this mark.
    EXPECT_TRUE(Model().HasNewSocialMessage);
}

// Each login builds the system messages anew, so a claim noted on the message object would be
// lost. The refusal has to come from the saved id.
TEST_F(Inbox, ASystemRewardStaysListedButPaysOnceAcrossLogins) {
    const auto logIn = [] {
        const Json messages = Json::Parse(R"([{"id": "spring", "type": "reward", "currency": "ruby",
                                                "quantity": "40"}, {"id": "news", "type": "announcement"}])");
        User().OnLoginComplete(0, messages, {}, {});
        return Model().SystemMessageList().front();
    };
    const double before = Possessed(CurrencyType::Ruby);
    EXPECT_TRUE(User().ClaimSocialMessage(logIn()));
    EXPECT_FALSE(User().ClaimSocialMessage(Model().SystemMessageList().front()));
    CrashAndReload();
    const SocialMessagePtr again = logIn();
    // The fresh copy looks claimable by itself; only the claim finds that "spring" has already
    // been paid.
    EXPECT_TRUE(again->IsClaimable());
    EXPECT_FALSE(User().ClaimSocialMessage(again));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), before + 40);
    EXPECT_EQ(Model().SystemMessageList().size(), 2);
}

// The server gave the rewards held for this phone to the player's other phones, and sends the one still
// unclaimed here again in the same answer, before its notice.
TEST_F(Inbox, AWithdrawnMessageIsLetGoUnlessClaimedAndPaysOnce) {
    Fetch(R"([{"id": "a", "type": "reward", "currency": "ruby", "quantity": 3},
              {"id": "b", "type": "reward", "currency": "ruby", "quantity": 5},
              {"id": "c", "type": "reward", "currency": "ruby", "quantity": 7}])");
    const double before = Possessed(CurrencyType::Ruby);
    EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList()[1]));
    // "c" comes again before the notice and stays, "a" does not and is let go, and "b" was claimed
    // before. One message is left.
    Fetch(R"([{"id": "c", "type": "reward", "currency": "ruby", "quantity": 7},
              {"id": "w", "type": "withdrawn", "ids": ["a", "b", "c"]}])");
    ASSERT_EQ(Model().SocialMessageList().size(), 1);
    // The notice is not listed, but its id counts as the last one taken, so the next fetch
    // continues after it.
    EXPECT_EQ(User().LastKeptSocialMessageId(), "w");
    // The same notice again, now naming "c", has no effect because "w" has already been handled.
    Fetch(R"([{"id": "w", "type": "withdrawn", "ids": ["c"]}])");
    ASSERT_EQ(Model().SocialMessageList().size(), 1);

    // "a" was let go unclaimed, so it may return, while the claimed "b" may not. The sum is 5 for
    // "b", 7 for "c" and 3 for "a", which makes 15.
    Fetch(R"([{"id": "a", "type": "reward", "currency": "ruby", "quantity": 3},
              {"id": "b", "type": "reward", "currency": "ruby", "quantity": 5}])");
    while (!Model().SocialMessageList().empty()) {
        EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList().front()));
    }
    EXPECT_EQ(Possessed(CurrencyType::Ruby), before + 15);
}

// Only addFriend messages replace each other, and only those from the same player: "4" removes "1"
// and goes to the end. Both donateOrder messages from "s" stay, as does the addFriend from "t".
TEST_F(Inbox, ANewerAddNoteFromOnePlayerTakesThePlaceOfTheLast) {
    Fetch(
        R"([{"id": "1", "type": "addFriend", "userId": "s"}, {"id": "2", "type": "donateOrder", "userId": "s"},
              {"id": "3", "type": "addFriend", "userId": "t"}])");
    Fetch(
        R"([{"id": "4", "type": "addFriend", "userId": "s"}, {"id": "5", "type": "donateOrder", "userId": "s"}])");
    std::vector<std::string> ids;
    for (const SocialMessagePtr& message : Model().SocialMessageList()) {
        ids.push_back(message->id);
    }
    EXPECT_THAT(ids, testing::ElementsAre("2", "3", "4", "5"));
}

} // namespace

} // namespace Tavrelo::Game
