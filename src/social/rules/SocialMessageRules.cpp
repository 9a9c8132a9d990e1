/*
 * Takes in messages from the server, keeps them without duplicates and grants their rewards. Inbox
 * messages pass through OnReceiveServerMessages, which follows withdrawals, adds what is new and
 * records ids; KeepReceivedSocialMessages then saves the result. Messages from the login go to a
 * separate list that is replaced as a whole and keeps its claimed marks by id. ClaimSocialMessage
 * serves both kinds. The list of received ids outlives the messages themselves, and its order
 * matters, because its last entry is the one reported as kept.
 */
#include "social/rules/SocialMessageRules.h"

#include "energy/rules/EnergyModelDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "events/rules/LotteryModel.h"
#include "framework/LogUtil.h"
#include "social/rules/PlayerEntry.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "store/rules/SkinsConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

// Enough for the longest answer that a phone could lose, and not so many that the record grows with each
// fetch.
constexpr size_t MAX_RECEIVED_MESSAGE_IDS = 200;

// Absent is 0, and so is what is no whole number, which is told.
CustomDouble ReadMessageQuantity(const Json& message) {
    const Json& quantity = message["quantity"];
    // Text that parses as a whole number, such as "12", is accepted like a number; "abc" is logged
    // and counts as 0.
    if (!quantity.IsNull() && !quantity.IsNumber() && !ParseInt64(quantity.StringOr())) {
        Log::Warning("The quantity of message \"{}\" is no whole number: {}", message["id"].StringOr(),
                     quantity.Dump());
        return 0;
    }
    return static_cast<double>(PlayerEntry::ReadWholeNumber(quantity));
}

void OnReceiveServerURLMessage(const Json& message, SocialMessageModel& announcement) {
    announcement.url = message["url"].StringOr();
}

void OnReceiveServerRewardMessage(const Json& message, SocialMessageModel& reward) {
    reward.currencyType = message["currency"].StringOr();
    reward.currencyQuantity = ReadMessageQuantity(message);
}

void OnReceiveServerAddFriendMessage(const Json& message, SocialMessageModel& notice) {
    notice.addFriendName = message["name"].StringOr();
    notice.addFriendUserID = message["userId"].StringOr();
}

// The grant is drawn when the message is parsed, not when it is claimed, so parsing the same gift
// again can give another result. Draws up to 48 give energy, 49 to 97 one ruby, and higher ones
// one amethyst.
void OnReceiveServerGiftMessage(const Json& message, SocialMessageModel& gift) {
    gift.giftQuantity = ReadMessageQuantity(message);
    const int draw = Random::Shared().Range(0, 100);
    if (draw <= 48) {
        gift.currencyType = SocialCurrencyTypeDefines::energyDefines;
        // Energy follows the player's production factor: 2.5 * 25 = 62.5, which rounds to the even
        // 62.
        gift.currencyQuantity =
            RoundHalfToEven(EnergyModelDatabase::Instance().GetFactor(ProductionType::Energy) * 25.0f);
    } else {
        gift.currencyType =
            draw <= 97 ? SocialCurrencyTypeDefines::rubyDefines : SocialCurrencyTypeDefines::amethystDefines;
        gift.currencyQuantity = 1;
    }
}

SocialMessagePtr FindMessage(const std::vector<SocialMessagePtr>& messages, const std::string& id) {
    const auto found = std::ranges::find(messages, id, &SocialMessageModel::id);
    return found != messages.end() ? *found : nullptr;
}

bool HoldsMessage(const std::vector<SocialMessagePtr>& messages, const std::string& id) {
    return FindMessage(messages, id) != nullptr;
}

// The plain word for the amethyst tree stands for one particular skin; other names must match a
// SkinsRef value. Gives null if the name or its config is unknown.
const SkinsConfig* FindRewardedSkin(const std::string& name) {
    const std::optional<SkinsRef> id = name == SocialCurrencyTypeDefines::amethystTreeDefines
                                           ? SkinsRef::AmethystTree_01
                                           : ParseEnum<SkinsRef>(name);
    return id ? SkinsConfigDatabase::Instance().GetSkinsConfigById(*id) : nullptr;
}

} // namespace

// Fields that depend on the kind are filled only for that kind. An unknown kind still gives a
// message, with just the common fields. Whether it is new is for the callers to check.
SocialMessagePtr SocialMessageRules::ParseSocialMessageJson(const Json& message) const {
    const auto model = std::make_shared<SocialMessageModel>();
    model->title = message["title"].StringOr();
    model->desc = message["description"].StringOr();
    model->thumbnail = message["thumbnail"].StringOr();
    model->id = message["id"].StringOr();
    model->type = message["type"].StringOr();

    if (model->type == SocialMessageTypeDefines::announcementDefines) {
        OnReceiveServerURLMessage(message, *model);
    } else if (model->type == SocialMessageTypeDefines::rewardDefines) {
        OnReceiveServerRewardMessage(message, *model);
    } else if (model->type == SocialMessageTypeDefines::giftDefines) {
        OnReceiveServerGiftMessage(message, *model);
    } else if (model->IsFriendNotice()) {
        OnReceiveServerAddFriendMessage(message, *model);
    }
    return model;
}

void SocialMessageRules::OnReceiveServerMessage(const Json& message) {
    const std::string id = message["id"].StringOr();
    // A message that was claimed or deleted is no longer held, but the server may send it again when the
    // fetch that named it as kept was lost.
    const bool isKnown = std::ranges::count(Model().ReceivedSocialMessageIds(), id) > 0 ||
                         HoldsMessage(Model().SocialMessageList(), id);
    if (!isKnown) {
        SocialMessagePtr model = ParseSocialMessageJson(message);
        // A newer friend notice replaces the earlier one from the same player, so the inbox shows
        // one per sender. The id of the one removed stays among those received, and it does not
        // come back if sent again.
        if (model->type == SocialMessageTypeDefines::addFriendDefines) {
            std::erase_if(Model().SocialMessageList(), [&model](const SocialMessagePtr& earlier) {
                return earlier->type == model->type && earlier->addFriendUserID == model->addFriendUserID;
            });
        }
        Model().SocialMessageList().push_back(std::move(model));
    }
    // Done for known messages too, because their id must move to the end of the list.
    RememberReceived(id);
}

void SocialMessageRules::OnReceiveServerMessages(const std::vector<Json>& messages) {
    const auto isWithdrawal = [](const Json& message) {
        return message["type"] == SocialMessageTypeDefines::withdrawnDefines;
    };
    // Withdrawals are followed before any message is taken. In the other order, a message that
    // arrives in the same answer as a withdrawal of its id would be removed again at once.
    for (const Json& message : messages) {
        if (isWithdrawal(message)) {
            OnReceiveWithdrawal(message);
        }
    }
    // In the answer's order, so that the next fetch names the last of them.
    for (const Json& message : messages) {
        if (isWithdrawal(message)) {
            RememberReceived(message["id"].StringOr());
        } else {
            OnReceiveServerMessage(message);
        }
    }
}

// One that was claimed or deleted stays among those received, so that it is not taken again should it come. A
// notice that comes again, because the fetch that named it as kept was lost, has been followed already.
void SocialMessageRules::OnReceiveWithdrawal(const Json& notice) {
    if (std::ranges::count(Model().ReceivedSocialMessageIds(), notice["id"].StringOr()) > 0) {
        return;
    }
    for (const Json& withdrawn : notice["ids"].GetItems()) {
        const std::string id = withdrawn.StringOr();
        // Only a message still held loses its id. If "b" is held and "c" was claimed, a notice
        // naming both removes "b" from both lists and leaves "c" among the received ids.
        if (const SocialMessagePtr held = FindMessage(Model().SocialMessageList(), id)) {
            std::erase(Model().SocialMessageList(), held);
            std::erase(Model().ReceivedSocialMessageIds(), id);
        }
    }
}

// Moves a known id to the end instead of adding it twice: a, b, c becomes b, c, a when "a" comes
// again. Empty ids are not recorded. The argument must not refer to an element of the list itself,
// since that is erased before it is added.
void SocialMessageRules::RememberReceived(const std::string& id) {
    std::vector<std::string>& received = Model().ReceivedSocialMessageIds();
    if (!id.empty()) {
        std::erase(received, id);
        received.push_back(id);
        // The front holds the id not seen for the longest time, so the 201st id pushes that one
        // out.
        if (received.size() > MAX_RECEIVED_MESSAGE_IDS) {
            received.erase(received.begin());
        }
    }
}

void SocialMessageRules::KeepReceivedSocialMessages() {
    // The messages and their ids belong in the same save: ids stored without their messages would
    // make those messages count as known, and they would be refused when sent again.
    User().SaveUserColumns({"m_socialMessageList", "m_receivedSocialMessageIds", "HasNewSocialMessage"});
    // A failed write leaves the last id that is known to be written, and the server sends the rest again.
    if (DBController::Drain()) {
        const std::vector<std::string>& received = Model().ReceivedSocialMessageIds();
        m_lastKeptMessageId = received.empty() ? "" : received.back();
    }
}

std::string SocialMessageRules::LastKeptSocialMessageId() const {
    const std::vector<std::string>& received = Model().ReceivedSocialMessageIds();
    return m_lastKeptMessageId.value_or(received.empty() ? "" : received.back());
}

void SocialMessageRules::OnReceiveSystemMessages(const Json& messages) {
    // Without a list in the answer, the messages already held stay as they are and only the mark
    // for new ones is cleared. An empty list, by contrast, empties them.
    if (!messages.IsArray()) {
        Model().HasNewSystemMessage = false;
        return;
    }
    std::vector<SocialMessagePtr> received;
    for (const Json& message : messages.GetItems()) {
        // Counts the messages taken, not the entries looked at, so entries that are no objects
        // leave room for later ones.
        if (received.size() == MessagesPerFetch) {
            Log::Warning("The login sent {} system messages, of which the first {} are taken",
                         messages.GetItems().size(), MessagesPerFetch);
            break;
        }
        if (!message.IsObject()) {
            LogUtil::Log(SectionFlags::Social, "RequestSystemMessage systemMessageInfoList miss type!");
            continue;
        }
        const SocialMessagePtr& model = received.emplace_back(ParseSocialMessageJson(message));
        model->isSystemMessage = true;
        // Looks in the old list, which is why that is replaced only after the loop. Each login
        // builds new objects, and without this copy a claimed message would be claimable again.
        if (const SocialMessagePtr known = FindMessage(Model().SystemMessageList(), model->id)) {
            model->isClaimed = known->isClaimed;
        } else {
            Model().HasNewSystemMessage = true;
        }
    }
    Model().SystemMessageList() = std::move(received);
}

// Takes the pointer by value, since a reference to the list's own element would not survive its
// removal. Gives false, with nothing granted, for a message that has no open reward or an inbox
// message that is no longer listed.
bool SocialMessageRules::ClaimSocialMessage(SocialMessagePtr message) {
    // A system message stays listed for as long as the server sends it, claimed.
    if (!message->HasRewardToClaim() || !(message->isSystemMessage || RemoveSocialMessage(message))) {
        return false;
    }
    // Marked before the reward is granted, so that a claim of the same object made during the
    // grant is turned down.
    message->isClaimed = true;
    GrantMessageReward(message->currencyType, message->currencyQuantity);
    User().SaveUserModel_DB_All();
    return true;
}

bool SocialMessageRules::RemoveSocialMessage(SocialMessagePtr message) {
    if (std::erase(Model().SocialMessageList(), message) == 0) {
        LogUtil::Log(SectionFlags::Social, "user content did not found social message");
        return false;
    }
    return true;
}

// Fixed words are tried before skin names, and both must match exactly. The amount counts for
// currencies and lottery tickets; a pass or a skin is granted as a whole. An unknown name grants
// nothing and is logged.
void SocialMessageRules::GrantMessageReward(const std::string& name, CustomDouble amount) {
    using Names = SocialCurrencyTypeDefines;
    static const std::map<std::string, CurrencyType> currencies{
        {Names::rubyDefines, CurrencyType::Ruby},
        {Names::energyDefines, CurrencyType::Energy},
        {Names::amethystDefines, CurrencyType::Purplegem},
        {Names::AdVoucher, CurrencyType::AdTicket},
    };
    if (const auto currency = currencies.find(name); currency != currencies.end()) {
        User().EarnCurrency(currency->second, amount);
    } else if (name == Names::LotteryTicket) {
        // Tickets are given only while the player has a valid lottery.
        if (Model().lotteryModel && Model().lotteryModel->IsValid()) {
            User().EarnCurrency(CurrencyType::LotteryTicket, amount);
        }
    } else if (name == Names::StarterPass) {
        User().BuyPassVip();
    } else if (const SkinsConfig* skin = FindRewardedSkin(name)) {
        User().BuyIAPSkinsSuccess(skin->id, skin->type);
    } else {
        Log::Warning("unsupport currency type: {}", name);
    }
}

} // namespace Tavrelo::Game
