/*
 * Runs the festival's page, where chests are paid for with steps or orders. A tap on a price only
 * asks the player to open a chest; the outcome comes back as a message, which opens the chest's
 * canvas or shows a tip, and then the numbers are brought up to date. The time left is pushed in
 * by the player's event timer between OnEnable and OnDisable.
 */
#include "events/views/festival/HalloweenAlert.h"

#include <array>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "events/rules/FestivalModel.h"
#include "events/views/festival/FestivalLook.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HalloweenAlert);

void HalloweenAlert::OnEnable() {
    BaseEventAlert::OnEnable();
    // Keeps an old text from showing until the timer brings the first one.
    SetTextAt("root/bg_alert/dateleft", "");
    // OnDisable has to remove this action with the same object and method, or the timer would go
    // on calling a hidden page.
    Player().AddEventTimerRefreshAction({this, &HalloweenAlert::UpdateEventLeftTime});
    Subscribe(MessageType::Events_Openbox_Succeeded, this, &HalloweenAlert::OnSuccessReceiveRewords);
    Subscribe(MessageType::Events_Openbox_Failed, this, &HalloweenAlert::OnFailedReceiveRewords);
    Subscribe(MessageType::Events_EventFinished, this, &HalloweenAlert::OnEventFinished);

    WhenClicked("root/bg_alert/btn_bar/btn_spend_steps", &HalloweenAlert::OnStepOpenboxButtonClick);
    WhenClicked("root/bg_alert/btn_bar/btn_spend_order", &HalloweenAlert::OnOrderOpenboxButtonClick);
    WhenClicked("root/bg_alert/values_bar/steps", [this] { ShowTips(1); });
    WhenClicked("root/bg_alert/values_bar/orders", [this] { ShowTips(2); });
    WhenClicked("root/bg_alert/icon_content", [this] { ShowTips(3); });
    // The guarantee count is a constant, so this text is set here and not with the changing
    // values.
    SetTextAt("root/tips_long/Text", Tr("festival.tip.skin", FestivalModel::GUARANTEE_COUNT));
}

void HalloweenAlert::OnDisable() {
    // The player may already be gone when the page is disabled, and then there is no timer to
    // leave.
    if (HasPlayer()) {
        Player().RemoveEventTimerRefreshAction({this, &HalloweenAlert::UpdateEventLeftTime});
    }
    BaseEventAlert::OnDisable();
}

void HalloweenAlert::SetUIParams(const Params&) {
    const FestivalLook look = FestivalLook::Current();
    SetTextAt("root/bg_alert/title", look.title);
    SetSpriteAt("root/bg_alert/scene", look.scene);
    SetSpriteAt("root/bg_alert/chest", look.chest);
    Child<ClipPlayer>("root/bg_alert/icon_content/dinosaur").SetCharacter(look.skinCharacter);
    UpdateContents();
    // Starting the countdown afresh brings its text at once.
    Player().StopEventTimer();
    Player().ResumeEventTimer();
}

void HalloweenAlert::UpdateContents() {
    LaySoilBackground();
    // Asked again on each update, since the chest just opened may have brought the skin. Owning it
    // swaps the percentage for a check mark.
    const bool isSkinOwned = FestivalLook::Current().isSkinOwned;
    SetActiveAt("root/bg_alert/icon_content/ball/content/check", isSkinOwned);
    SetActiveAt("root/bg_alert/icon_content/ball/content/percent", !isSkinOwned);
    SetTextAt("root/bg_alert/icon_content/ball/content/percent",
              FestivalModel::GetSkinProbabilityDisplayString());

    const UserModel& model = Player().GetUserModel();
    const double steps = FestivalModel::GetStepsSpendsValue();
    const double orders = FestivalModel::GetOrdersSpendsValue();
    SetTextAt("root/bg_alert/values_bar/steps/value", FormatGrouped(model.TotalStepCollected));
    SetTextAt("root/bg_alert/values_bar/orders/value", FormatGrouped(model.TotalOrderFinished));
    SetTextAt("root/bg_alert/cost_tips",
              Tr("halloween.price.tips", FormatGrouped(steps), FormatGrouped(orders)));
    // Each price is compared with its own total, so one button can show a shortage while the other
    // does not.
    ShowPrice("root/bg_alert/btn_bar/btn_spend_steps", steps, model.TotalStepCollected);
    ShowPrice("root/bg_alert/btn_bar/btn_spend_order", orders, model.TotalOrderFinished);
}

void HalloweenAlert::ShowPrice(const std::string& path, double price, double total) {
    // A total equal to the price is enough: at a price of 100, a total of 99 gives the shortage
    // colour and 100 gives white.
    const std::string_view color = total < price ? RichText::SHORT_COLOR : "#FFFFFFFF";
    SetTextAt(path + "/content/Text", RichText::Colored(color, FormatGrouped(price)));
}

// Called by the event timer with the time already formatted; only the translated label is put
// before it.
void HalloweenAlert::UpdateEventLeftTime(const std::string& time) {
    SetTextAt("root/bg_alert/dateleft", Tr("halloween.timeleft") + time);
}

void HalloweenAlert::ShowTips(int mode) {
    // The empty first entry lets modes 1 to 3 serve as indexes directly. A mode above 3 makes at()
    // throw.
    static constexpr std::array<const char*, 4> TIPS{"", "root/tips_short_step", "root/tips_short_order",
                                                     "root/tips_long"};
    const std::string tip = TIPS.at(mode);
    SetActiveAt("root/block_button", true);
    // Set anew for each tip, so that the tap hides the one now showing. The handler owns a copy of
    // the path, because it runs long after this method has returned.
    WhenClicked("root/block_button", [this, tip] {
        SetActiveAt(tip, false);
        SetActiveAt("root/block_button", false);
    });
    SetActiveAt(tip, true);
}

// Nothing on the page changes here. It waits for Events_Openbox_Succeeded or
// Events_Openbox_Failed, and the same holds for orders.
void HalloweenAlert::OnStepOpenboxButtonClick() {
    Player().SpendStepsToOpenEventTrunk();
}

void HalloweenAlert::OnOrderOpenboxButtonClick() {
    Player().SpendOrdersToOpenEventTrunk();
}

void HalloweenAlert::OnSuccessReceiveRewords() {
    // The canvas gets no rewards from here: it learns them from a message of its own, which it can
    // hear only once it is enabled.
    UIManager::Instance().OpenUI(UIType::HalloweenChetOpanCanvas);
    UpdateContents();
}

void HalloweenAlert::OnFailedReceiveRewords(const Message& message) {
    // A type other than "Steps" is taken to mean orders.
    const bool lacksSteps = message.Get<std::string>("Type") == "Steps";
    TinyTipsPage::OpenWithTips(Tr(lacksSteps ? "common.event.tips.steps" : "common.event.tips.orders"));
    UpdateContents();
}

} // namespace Tavrelo::Game
