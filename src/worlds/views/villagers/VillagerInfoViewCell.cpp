/*
 * Draws one villager's card according to the status of its slot, and turns presses into messages
 * that carry the slot, without changing the slot itself. UpdateContents sets the whole card when
 * the list fills it. While the villager is away, FollowTrip then refreshes just the progress and
 * the price button, five times a second. The price button shows an unlock price, a research price,
 * a Ruby price for finishing early or a video offer.
 */
#include "worlds/views/villagers/VillagerInfoViewCell.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/views/CommonUpdateButton.h"
#include "ui/widgets/ProgressBar.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfig.h"
#include "worlds/rules/VillagerOffers.h"
#include "worlds/rules/VillagerSlotModel.h"

namespace Tavrelo::Game {

// Registered by name, so that they can be called without a press. The buttons use the same two
// methods, so both ways send the same message.
LUMFERN_COMPONENT(VillagerInfoViewCell)
    .Method("OnTutorialClickPriceButton", &VillagerInfoViewCell::OnTutorialClickPriceButton)
    .Method("OnTutorialClickGetButton", &VillagerInfoViewCell::OnTutorialClickGetButton);

namespace {

constexpr float TRIP_REDRAW_SECONDS = 0.2f;
constexpr std::string_view VILLAGER_PRICE_BUTTON = "right/ButtonInfo/Action/ActionButton";
constexpr std::string_view VILLAGER_PRICE_ICON = "right/ButtonInfo/Action/ActionButton/icon";
constexpr std::string_view VILLAGER_PRICE_TEXT = "right/ButtonInfo/Action/ActionButton/price";
constexpr std::string_view VILLAGER_GET_BUTTON = "right/ButtonInfo/Get/GetButton";
// Above and below are offsets for the time when both buttons show: Get at 38 and the action at
// -115. Alone, Get sits at 0 and the action at -80.
constexpr float VILLAGER_GET_ABOVE_ACTION = 38;
constexpr float VILLAGER_ACTION_Y = -80;
constexpr float VILLAGER_ACTION_BELOW_GET = -115;

} // namespace

void VillagerInfoViewCell::OnCreate() {
    WhenClicked(VILLAGER_PRICE_BUTTON, &VillagerInfoViewCell::OnTutorialClickPriceButton);
    WhenClicked(VILLAGER_GET_BUTTON, &VillagerInfoViewCell::OnTutorialClickGetButton);
}

void VillagerInfoViewCell::OnTutorialClickPriceButton() {
    Send(MessageType::Villager_ClickPriceButtonView, {{"SlotModel", m_slot}});
}

void VillagerInfoViewCell::OnTutorialClickGetButton() {
    Send(MessageType::Villager_ClickGetButtonView, {{"SlotModel", m_slot}});
}

// The slot must not be null. Nodes that depend on the status are switched off as well as on,
// because a card may have shown another villager or status before.
void VillagerInfoViewCell::UpdateContents(std::shared_ptr<VillagerSlotModel> slot) {
    using enum VillagersSlotStatus;
    m_slot = std::move(slot);
    const VillagersSlotStatus status = m_slot->slotStatus;
    const VillagerConfig& villager = *m_slot->GetVillagerConfig();
    SetSpriteAt("left/avatar/icon",
                Sprite::Load("ui_villager_sheets/" + villager.iconName + (status == Lock ? "_lock" : "")));
    SetTextAt("left/TextName", status == Lock ? Tr("villager.research.unknown") : villager.Name());
    // This lock marks a villager who can be had but is not yet paid for. One with status Lock gets
    // the padlock and a locked portrait instead, and its name is withheld.
    SetActiveAt("left/avatar/iconLock", status == Idle && !m_slot->isOpened);
    SetActiveAt("left/avatar/rays", status == ReseachingCompleted);
    SetActiveAt("left/Process", status == Researching);
    SetActiveAt("left/Rewards", status == ReseachingCompleted);
    SetActiveAt("right/ButtonInfo/Get", status == Researching || status == ReseachingCompleted);
    SetActiveAt("right/ButtonInfo/padlock", status == Lock);
    // While both buttons show, the action goes down to leave the greyed one room under the state.
    Child("right/ButtonInfo/Action")
        .SetAnchoredY(status == Researching ? VILLAGER_ACTION_BELOW_GET : VILLAGER_ACTION_Y);
    UpdatePriceButton(true);

    switch (status) {
    case None:
    case Lock:
        return ShowLocked();
    case Idle:
        return ShowIdle();
    case Researching:
        ShowState(Tr("villager.research.researching"), "", Tr("villager.research.callback"));
        ShowCollectButton(false);
        // Has to follow ShowState, which hides the description for an empty text; the countdown
        // switches the same node on again.
        return ShowTripProgress();
    case ReseachingCompleted:
        ShowState("", Tr("villager.research.reward"));
        ShowCollectButton(true);
        ShowRewards();
        // Sent each time a finished card is filled, not just when the research ends.
        return Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "VillagerResearchComplete"}});
    }
}

// An empty text hides its node; for the action, this takes the whole price button away with it.
void VillagerInfoViewCell::ShowState(const std::string& state, const std::string& description,
                                     const std::string& action) {
    SetActiveAt("right/TextState", !state.empty());
    SetTextAt("right/TextState", state);
    SetActiveAt("left/TextDesc", !description.empty());
    SetTextAt("left/TextDesc", description);
    SetActiveAt("right/ButtonInfo/Action", !action.empty());
    SetTextAt("right/ButtonInfo/Action/TextButtonDesc", action);
}

// While the villager is away the button waits greyed, saying so.
void VillagerInfoViewCell::ShowCollectButton(bool isBack) {
    Child<Button>(VILLAGER_GET_BUTTON).SetInteractable(isBack);
    Child<Image>(VILLAGER_GET_BUTTON)
        .SetSprite(Sprite::Load(isBack ? "ui_villager_sheets/btn_orange_task"
                                       : "ui_villager_sheets/btn_orange_task_gray"));
    SetTextAt(VILLAGER_GET_BUTTON, Tr(isBack ? "villager.research.get" : "villager.research.researching"));
    Child("right/ButtonInfo/Get").SetAnchoredY(isBack ? 0 : VILLAGER_GET_ABOVE_ACTION);
}

void VillagerInfoViewCell::ShowLocked() {
    // With 10 plants needed and 7 owned, the card asks for 3 more.
    const int missing =
        m_slot->GetVillagerConfig()->neededUnlockPlantCount - Player().GetAllPossessedPlantsCount(false);
    ShowState(Tr("villager.research.lock"), Tr("villager.research.lock.desc", missing));
}

// Idle covers two cases: an opened villager can be sent out, while one that is not opened is
// offered for Ruby first.
void VillagerInfoViewCell::ShowIdle() {
    if (m_slot->isOpened) {
        ShowState(Tr("villager.research.idle"), "", Tr("villager.research.get.desc"));
    } else {
        ShowState(Tr("villager.research.lock"),
                  Tr("villager.alert.unlock.desc", m_slot->unlockPrice[CurrencyType::Ruby]),
                  Tr("villager.research.unlock"));
    }
}

void VillagerInfoViewCell::ShowRewards() {
    for (const CurrencyType type : {CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem}) {
        // The child nodes are found by the currency's text form, so their names in the prefab have
        // to match it.
        const std::string reward = "left/Rewards/" + ToString(type);
        SetActiveAt(reward, m_slot->rewardPrice[type] > 0);
        SetTextAt(reward, fmt::format("+{}", m_slot->rewardPrice[type]));
    }
    const SeedBagIngrediantConfig* bag = m_slot->GetIngrediantConfig();
    // A trip may bring no seed bag, and then its node is hidden and its icon left alone.
    SetActiveAt("left/Rewards/Seedbag", bag != nullptr);
    if (bag) {
        const std::string icon =
            SeedBagIngrediantConfigDatabase::GetIconName(bag->level, m_slot->GetVillagerConfig()->level);
        SetSpriteAt("left/Rewards/Seedbag/icon",
                    Sprite::Load(fmt::format("{}/{}", SeedBagIngrediantConfigDatabase::ICON_BUNDLE, icon)));
    }
}

void VillagerInfoViewCell::ShowTripProgress() {
    SetActiveAt("left/TextDesc", true);
    SetTextAt("left/TextDesc",
              Tr("villager.research.timing", Util::ToCountDownFormatString(m_slot->remainSeconds())));
    // 90 of 120 seconds give 0.75, which puts the walker at 300 on a slider 400 wide. The lower
    // bound of 1 prevents a division by zero, and the cap below keeps the walker on the slider
    // when the time has run over.
    const float progress =
        static_cast<float>(m_slot->activeSeconds) / static_cast<float>(std::max(m_slot->NeedSeconds, 1));
    Child<ProgressBar>("left/Process/SliderTime").SetProgress(std::min(progress, 1.0f));
    Child("left/Process/SliderTime/walker")
        .SetAnchoredX(std::min(progress, 1.0f) * Child("left/Process/SliderTime").Width());
}

void VillagerInfoViewCell::UpdatePriceButton(bool isForced) {
    if (m_slot->slotStatus != VillagersSlotStatus::Researching) {
        // An opened villager costs Energy to send out, one that is not opened costs Ruby to
        // unlock. The same flag picks the price table, so currency and amount belong together.
        const CurrencyType currency = m_slot->isOpened ? CurrencyType::Energy : CurrencyType::Ruby;
        ShowPrice(currency, (m_slot->isOpened ? m_slot->researchPrice : m_slot->unlockPrice)[currency]);
        return;
    }
    const bool isByVideo = VillagerOffers::IsFinishedByVideo(*m_slot);
    // Between fills, the price text tells what is showing: a Ruby price keeps it on, a video offer
    // without a ticket turns it off. If Ruby is showing and no video is due, false differs from
    // true and nothing is redrawn. Once a video is due the two agree, and the offer replaces the
    // price.
    if (!isForced && isByVideo != Child(VILLAGER_PRICE_TEXT).ActiveSelf()) {
        return;
    }
    if (isByVideo) {
        ShowVideoPrice();
    } else {
        ShowPrice(CurrencyType::Ruby, m_slot->NeedRubyToBoostComplete());
    }
}

void VillagerInfoViewCell::ShowPrice(CurrencyType currency, CustomDouble amount) {
    // Whether the player can pay only changes how the cost is marked. The button stays pressable
    // either way.
    const bool isAffordable = Player().AffordSpendCurrency(currency, amount);
    Child<Image>(VILLAGER_PRICE_BUTTON)
        .SetSprite(Sprite::Load(currency == CurrencyType::Ruby ? "kit/button_orange" : "kit/button_green"));
    SetSpriteAt(VILLAGER_PRICE_ICON, UserContext::GetCurrencyIconSprite(currency));
    // Switched on here because a video offer may have hidden it, and UpdatePriceButton reads this
    // state.
    SetActiveAt(VILLAGER_PRICE_TEXT, true);
    SetTextAt(VILLAGER_PRICE_TEXT, amount.ToString());
    CommonUpdateButton::MarkCost(Child<Text>(VILLAGER_PRICE_TEXT), isAffordable);
}

void VillagerInfoViewCell::ShowVideoPrice() {
    const bool hasTicket = Player().HasAdTicket();
    Child<Image>(VILLAGER_PRICE_BUTTON).SetSprite(Sprite::Load("kit/button_green"));
    SetSpriteAt(VILLAGER_PRICE_ICON,
                Sprite::Load(hasTicket ? "ui_common_sheets/icon_ad_ticket" : "ui_common_sheets/icon_video"));
    SetActiveAt(VILLAGER_PRICE_TEXT, hasTicket);
    SetTextAt(VILLAGER_PRICE_TEXT, Player().GetAdTicketDisplay(1));
    // No test is needed for the mark, since the text is visible only when the player has a ticket.
    CommonUpdateButton::MarkCost(Child<Text>(VILLAGER_PRICE_TEXT), true);
}

Routine VillagerInfoViewCell::FollowTrip() {
    while (true) {
        co_await Seconds(TRIP_REDRAW_SECONDS);
        // Tested anew after each wait, because the card may not be filled yet or may have been
        // given another slot. When the trip ends the loop stops drawing but keeps running, and the
        // finished look comes from the next UpdateContents.
        if (HasPlayer() && m_slot && m_slot->slotStatus == VillagersSlotStatus::Researching) {
            ShowTripProgress();
            UpdatePriceButton(false);
        }
    }
}

} // namespace Tavrelo::Game
