/*
 * Shows one inbox message and offers at most one main action for it: claiming a reward, adding a
 * friend or opening a web page. UpdateContents stores the message and picks the action,
 * OfferAction shows and wires the button, and the click handlers then work on the stored message.
 * Claiming and deleting change the player's data first and then send View_Social_Message_Reload,
 * on which the inbox rebuilds its rows.
 */
#include "social/views/inbox/SocialMessageViewCell.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/LogUtil.h"
#include "framework/MessageCenter.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/SocialContentView.h"
#include "social/views/SocialLook.h"
#include "state/rules/Player.h"
#include "state/views/RewardFlight.h"

namespace Tavrelo::Game {

namespace {

struct InboxReward {
    std::string_view name;
    // "bundle/sprite"; none keeps the last.
    std::string_view icon;
    // Only what the bar shows flies to it.
    std::optional<CurrencyType> flies;
};

// Entries without a currency type have an icon but nothing that flies, so claiming them goes
// straight to the reload.
constexpr InboxReward INBOX_REWARDS[] = {
    {SocialCurrencyTypeDefines::rubyDefines, "ui_common_sheets/icon_diamond", CurrencyType::Ruby},
    {SocialCurrencyTypeDefines::energyDefines, "ui_common_sheets/icon_energy", CurrencyType::Energy},
    {SocialCurrencyTypeDefines::amethystDefines, "ui_common_sheets/icon_purplegem", CurrencyType::Purplegem},
    {SocialCurrencyTypeDefines::amethystTreeDefines, "ui_common_sheets/bg_pgem_pay"},
    {SocialCurrencyTypeDefines::StarterPass, "ui_event_sheets/icon_activity"},
    {SocialCurrencyTypeDefines::AdVoucher, "ui_common_sheets/icon_advertising coupons"},
    {SocialCurrencyTypeDefines::LotteryTicket, "ui_event_sheets/icon_activity_lottery_ticket"},
};

// A skin goes by its own name, which holds its kind's; anything else is unknown.
InboxReward RewardOf(const SocialMessageModel& message) {
    // An exact name in the table wins; the search for part of a name below is only for types that
    // are not listed.
    const auto* known = std::ranges::find(INBOX_REWARDS, message.currencyType, &InboxReward::name);
    if (known != std::end(INBOX_REWARDS)) {
        return *known;
    }
    const bool isSkin =
        message.currencyType.find(SocialCurrencyTypeDefines::AmethystTreeTypes) != std::string::npos ||
        message.currencyType.find(SocialCurrencyTypeDefines::ZeveraduTypes) != std::string::npos;
    // The result leaves flies empty, so a skin or an unknown reward does not start a flight.
    return {.icon = isSkin ? "ui_common_sheets/bg_pgem_pay" : ""};
}

// Only an announcement with a full web address gets a button. The prefix test is case-sensitive,
// and an empty url fails it.
bool LinksToWebPage(const SocialMessageModel& message) {
    return message.type == SocialMessageTypeDefines::announcementDefines &&
           (message.url.starts_with("http://") || message.url.starts_with("https://"));
}

} // namespace

LUMFERN_COMPONENT(SocialMessageViewCell);

void SocialMessageViewCell::UpdateContents(const SocialMessagePtr& message) {
    if (!message) {
        LogUtil::Log(SectionFlags::Social, "socialModel is null");
        return;
    }
    // Stored before anything is offered, because OfferAction and the click handlers read
    // m_socialModel rather than a parameter.
    m_socialModel = message;
    Child<SocialAvatarUtil>("left/avatar").OnLoad(message->thumbnail);
    SetTextAt("left/TextTitle", message->title);
    SetTextAt("left/TextDesc", message->desc);
    SetActiveAt("left/ButtonDelete", message->IsFriendNotice());
    WhenClicked("left/ButtonDelete", &SocialMessageViewCell::OnClickDeleteButton);
    SetActiveAt("right/rewards", message->IsClaimable());
    // Hidden first and shown again only by OfferAction, so a cell that is filled anew does not
    // keep the button of its former message.
    SetActiveAt("right/ActionButton", false);

    if (message->IsClaimable()) {
        if (const std::string_view icon = RewardOf(*message).icon; !icon.empty()) {
            SetSpriteAt("right/rewards/icon", Sprite::Load(std::string(icon)));
        }
        SetTextAt("right/rewards/price", fmt::format("+{}", message->currencyQuantity));
        // A reward that is claimable in kind but has nothing left to claim still shows its icon
        // and amount, only without a button.
        if (message->HasRewardToClaim()) {
            OfferAction(message->type, &SocialMessageViewCell::OnClickRewardAction);
        }
    } else if (message->IsFriendNotice()) {
        // The name becomes the end of a translation key: "addedFriend" gives
        // "social.message.action.addedFriend". Both labels lead to the same handler, which checks
        // the friendship again.
        OfferAction(Player().IsFriend(message->addFriendUserID) ? "addedFriend" : "addFriend",
                    &SocialMessageViewCell::OnClickAddFriendAction);
    } else if (LinksToWebPage(*message)) {
        // An announcement without a web address passes both remaining branches and simply has no
        // button; only the other types are logged as unsupported.
        OfferAction("announcement", &SocialMessageViewCell::OnClickAnnouncementAction);
    } else if (message->type != SocialMessageTypeDefines::announcementDefines) {
        LogUtil::Log(SectionFlags::Social, "unsupport social message type: " + message->type);
    }
}

void SocialMessageViewCell::OfferAction(const std::string& name, void (SocialMessageViewCell::*action)()) {
    SetActiveAt("right/ActionButton", true);
    SetSpriteAt("right/ActionButton", m_socialModel->IsClaimable() ? SocialLook::OrangeButton(true)
                                                                   : SocialLook::GreenButton(true));
    SetTextAt("right/ActionButton", Tr("social.message.action." + name));
    WhenClicked("right/ActionButton", action);
}

void SocialMessageViewCell::OnClickAnnouncementAction() {
    AppContext::OpenUrl(m_socialModel->url);
}

void SocialMessageViewCell::OnClickRewardAction() {
    // A copy of the pointer keeps the rest of the method on the claimed message, even if the cell
    // is given another one during the claim.
    const SocialMessagePtr message = m_socialModel;
    const bool wasPaid = Player().ClaimSocialMessage(message);
    const std::optional<CurrencyType> currency = RewardOf(*message).flies;
    // An amount below 1 would be cut to zero pieces, so it takes the plain reload, as do a claim
    // that paid nothing and a reward that does not fly. Each path leads to one reload request,
    // here or after the flight.
    if (wasPaid && currency && message->currencyQuantity >= 1) {
        ProcessSubmition(*currency, message->currencyQuantity);
    } else {
        Send(MessageType::View_Social_Message_Reload);
    }
}

void SocialMessageViewCell::ProcessSubmition(CurrencyType currency, CustomDouble amount) {
    constexpr double MOST_PIECES = 3;
    RewardFlight::Targets targets = RewardFlight::TargetsFor({currency, amount}, GetNode());
    for (CurrencyGotAnimationTarget& target : targets) {
        // The number of pieces follows the amount up to three, with fractions cut off: 1 gives 1,
        // 2.7 gives 2 and 50 gives 3. It sets the count of the target, not the amount paid.
        target.count = static_cast<int>(std::min(static_cast<double>(amount), MOST_PIECES));
    }
    RewardFlight::Play(Child("right/rewards").WorldPosition(), targets,
                       [] { Send(MessageType::View_Social_Message_Reload); });
}

void SocialMessageViewCell::OnClickAddFriendAction() {
    // Asked at the click, since the friendship may have changed after the cell was filled. For
    // somebody who is a friend by now, the notice has done its work and is deleted.
    if (Player().IsFriend(m_socialModel->addFriendUserID)) {
        OnClickDeleteButton();
    } else {
        SocialDialogs::AddFriend(m_socialModel->addFriendUserID, SocialContentView::WaitingAreaOf(*this));
    }
}

void SocialMessageViewCell::OnClickDeleteButton() {
    // Removed before the reload is sent, so that the rebuilt list no longer holds it.
    Player().RemoveSocialMessage(m_socialModel);
    Send(MessageType::View_Social_Message_Reload);
}

} // namespace Tavrelo::Game
