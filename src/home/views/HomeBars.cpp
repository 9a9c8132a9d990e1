/*
 * Keeps the home page's bar buttons in step with the player's state: whether a button shows, which
 * icon it has and which single badge it carries. OnEnable ties messages to the narrow badge
 * updates, while UpdateContents redoes visibility, icons and badges in one go. The class has no
 * fields of its own, so an update reads the player afresh and can be repeated at will. The shop's
 * badge stands apart: it is written by a timer, which runs once a limited sale has been found.
 */
#include "home/views/HomeBars.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "home/views/HomePage.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskMesageType.h"
#include "tasks/rules/TaskOrderController.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeBars);

namespace {

// One tick a second, so that the countdown on the shop button moves with the clock.
constexpr double SHOP_BADGE_MILLISECONDS = 1000;
constexpr double SECONDS_OF_A_SALE_DAY = 86400;

// The count needed is inclusive: with a threshold of 5, the button comes at a count of 5. The dish
// button is not in the table, so its visibility is left alone here.
constexpr std::pair<EnumTagType, int> KINDS_TO_SHOW_BUTTON[] = {
    {EnumTagType::WarehouseBarButton, UnlockThresholds::PlantCount_ToShowWarehouse},
    {EnumTagType::ShopBarButton, UnlockThresholds::PlantCount_ToShowShop},
    {EnumTagType::TaskBarButton, UnlockThresholds::PlantCount_ToShowTask},
    {EnumTagType::SocialBarButton, UnlockThresholds::PlantCount_ToShowSocial},
    {EnumTagType::LabBarButton, UnlockThresholds::PlantCount_ToShowLab},
    {EnumTagType::ExploreBarButton, UnlockThresholds::PlantCount_ToShowExplore},
};

// A candidate for a button's badge. Its condition and its text are worked out when the list is
// built, even if another candidate then wins.
struct BarBadge {
    static BarBadge Check(bool applies) { return {applies, BadgeType::CheckImageType, ""}; }
    static BarBadge New(bool applies) { return {applies, BadgeType::StringType, Tr("social.message.new")}; }
    // Zero does not apply, so a button never shows a "0".
    static BarBadge Count(int count) { return {count > 0, BadgeType::StringType, std::to_string(count)}; }

    bool applies;
    BadgeType type;
    std::string text;
};

// The order of the list is the priority. Check(false) before Count(3) shows "3"; Check(true)
// before Count(3) shows the check mark and drops the number.
void ShowFirstBadgeThatApplies(BottomBarButton& button, std::initializer_list<BarBadge> badges) {
    const BarBadge* badge = std::ranges::find(badges, true, &BarBadge::applies);
    if (badge == badges.end()) {
        // Needed because a badge from an earlier update would otherwise stay on the button.
        button.UpdateBadge(BadgeType::None);
    } else {
        button.UpdateBadge(badge->type, badge->text);
    }
}

} // namespace

// The tag's string is part of the node path, so renaming a tag or a node under "bottombar" breaks
// the lookup unless the other follows.
BottomBarButton& HomeBars::BarButtonOf(EnumTagType tag) const {
    return Page().UIRootFront().Child<BottomBarButton>(fmt::format("bottombar/{}", ToString(tag)));
}

void HomeBars::OnEnable() {
    using enum MessageType;
    Subscribe(Model_Task_Updated, this, &HomeBars::OnTaskUpdated);
    Subscribe(Model_CollectVariationChips, this, &HomeBars::UpdateDishBarButton);
    Subscribe(Lab_IngrediantResearchCompleted, this, &HomeBars::UpdateLabBarButton);
    Subscribe(Model_Dish_NurtureComplete, this, &HomeBars::OnNurtureComplete);
    for (const MessageType type : {View_Task_WaitingOrderEnd, View_Task_UpdateNumberCount}) {
        Subscribe(type, this, &HomeBars::UpdateTaskBarButton);
    }
    for (const MessageType type :
         {Model_Social_ServerMessageSuccessed, View_Social_Explore_ResearchComplete}) {
        Subscribe(type, this, &HomeBars::UpdateSocialBarButton);
    }
    for (const MessageType type : {Villager_UpdateIdleNumberCount, Villager_SeedBagResearchCompleted}) {
        Subscribe(type, this, &HomeBars::UpdateExploreBarButton);
    }
    // This sets visibility alone. Icons and badges wait for UpdateContents or for one of the
    // messages above.
    UpdateBarAndButtons();
    AddTimerListeners();
}

void HomeBars::OnDisable() {
    // Without a player the timer manager is left alone, but the base class still gets its
    // OnDisable.
    if (HasPlayer()) {
        AppContext::Instance().GetTimerManager().RemoveListener({this, &HomeBars::OnShopTimerEvent});
    }
    HomePart::OnDisable();
}

void HomeBars::AddTimerListeners() {
    // No sale, no tick. OnPlantUnlockSuccess asks again, since the time may be above zero by then.
    if (Player().GetMinSkinLimitedTime() > 0) {
        AppContext::Instance().GetTimerManager().AddListener({this, &HomeBars::OnShopTimerEvent},
                                                             SHOP_BADGE_MILLISECONDS);
    }
}

// Redoes everything but the shop's badge, which belongs to OnShopTimerEvent.
void HomeBars::UpdateContents() {
    UpdateBarAndButtons();
    UpdateTaskOrderButtons();
    UpdateLockedButtons();
    UpdateLockedSocialButtons();
    UpdateLockExploreButtons();
    UpdateLockedShopButtons();
    UpdateBarButtonsBadage();
}

void HomeBars::OnPlantUnlockSuccess() {
    UpdateContents();
    AddTimerListeners();
}

void HomeBars::UpdateBarAndButtons() {
    // Overrides the counts: while this is false, the top bar and the six buttons of the table are
    // hidden however many plants there are.
    const bool showAll = Player().GetUserModel().Home_ShowAllElements();
    const int kinds = Player().GetAllPossessedPlantsCount(false);
    Page().TopBarTransform().SetActive(showAll);
    for (const auto& [tag, kindsToShow] : KINDS_TO_SHOW_BUTTON) {
        BottomBarButton& button = BarButtonOf(tag);
        const bool show = showAll && kinds >= kindsToShow;
        button.ShowIcon(show);
        // The others share its room until it comes.
        button.GetNode().SetActive(show);
    }
    // Sent last, so that whoever listens finds the buttons already shown or hidden.
    Send(MessageType::View_UpdateCurrencyPageButtons, {}, &Page());
}

void HomeBars::SetIcon(EnumTagType tag, std::string_view icon) {
    BarButtonOf(tag).Icon().SetSprite(Sprite::Load(fmt::format("ui_common_sheets/{}", icon)));
}

void HomeBars::UpdateTaskOrderButtons() {
    SetIcon(EnumTagType::TaskBarButton, Player().CheckUnlockTaskOrder() ? "icon_task" : "icon_task_lock");
}

void HomeBars::UpdateLockedButtons() {
    SetIcon(EnumTagType::LabBarButton, Player().CheckUnlockLab() ? "btn_research" : "btn_research_close");
}

// The badge is redone with the icon because both depend on CheckUnlockSocial.
void HomeBars::UpdateLockedSocialButtons() {
    SetIcon(EnumTagType::SocialBarButton, Player().CheckUnlockSocial() ? "btn_social" : "btn_social_close");
    UpdateSocialBarButton();
}

void HomeBars::UpdateLockExploreButtons() {
    SetIcon(EnumTagType::ExploreBarButton,
            Player().CheckUnlockExplore() ? "btn_explore" : "btn_explore_close");
    UpdateExploreBarButton();
}

void HomeBars::UpdateLockedShopButtons() {
    // The closed icon needs both conditions. Where IsChinaModify is false, the shop looks open
    // whatever the player has unlocked.
    const bool isClosed = APIManager::IsChinaModify() && !Player().CheckUnlockCollectAllCurrencyButton();
    SetIcon(EnumTagType::ShopBarButton, isClosed ? "btn_shop_close" : "btn_shop");
}

// The explore badge follows its icon instead.
void HomeBars::UpdateBarButtonsBadage() {
    UpdateDishBarButton();
    UpdateTaskBarButton();
    UpdateSocialBarButton();
    UpdateLabBarButton();
}

void HomeBars::UpdateDishBarButton() {
    const UserModel& user = Player().GetUserModel();
    // The check mark outranks "new" here, as it does for the lab.
    ShowFirstBadgeThatApplies(
        BarButtonOf(EnumTagType::DishBarButton),
        {BarBadge::Check(user.showCHECKOnDishIcon), BarBadge::New(user.showNEWOnDishIcon)});
}

void HomeBars::UpdateTaskBarButton() {
    // An order that can be handed in hides the number; the count appears once there is none.
    ShowFirstBadgeThatApplies(BarButtonOf(EnumTagType::TaskBarButton),
                              {BarBadge::Check(Player().GetTaskOrderController().GetSubmitEnableCount() > 0),
                               BarBadge::Count(Player().GetUserModel().ShowEnable_TaskWorldOrder)});
}

void HomeBars::UpdateSocialBarButton() {
    BottomBarButton& button = BarButtonOf(EnumTagType::SocialBarButton);
    // Comes before the flags are read, so that news which arrives early puts no badge on a closed
    // icon.
    if (!Player().CheckUnlockSocial()) {
        button.UpdateBadge(BadgeType::None);
        return;
    }
    UserModel& user = Player().GetUserModel();
    const bool hasNews = user.HasNotififyUnlockSocial || user.HasNewSocialMessage || user.HasNewSystemMessage;
    const bool hasWork = Player().GetSocialTaskOrderController().GetDonateableOrderCount() > 0 ||
                         user.HasSocialOrderFinishMessage || !user.FinishedSocialSeedPackModels().empty();
    // The reverse of the dish and lab buttons: news hides the check mark for work.
    ShowFirstBadgeThatApplies(button, {BarBadge::New(hasNews), BarBadge::Check(hasWork)});
}

void HomeBars::UpdateLabBarButton() {
    const UserModel& user = Player().GetUserModel();
    ShowFirstBadgeThatApplies(
        BarButtonOf(EnumTagType::LabBarButton),
        {BarBadge::Check(user.showCHECKOnLabIcon), BarBadge::New(user.showNEWOnLabIcon)});
}

void HomeBars::UpdateExploreBarButton() {
    const UserModel& user = Player().GetUserModel();
    // Three levels: news, then the check mark, then the number. With 2 idle villagers and neither
    // flag set, the badge reads "2".
    ShowFirstBadgeThatApplies(BarButtonOf(EnumTagType::ExploreBarButton),
                              {BarBadge::New(user.HasNotififyUnlockExplore),
                               BarBadge::Check(user.showCHECKOnVillagerIcon),
                               BarBadge::Count(user.ShowEnable_IdleVillager)});
}

void HomeBars::OnNurtureComplete() {
    UpdateTaskBarButton();
    UpdateSocialBarButton();
}

void HomeBars::OnTaskUpdated(const Message& message) {
    // The type travels as an int under "Type". Values other than the two below change no badge.
    const auto type = static_cast<TaskMesageType>(message.Get<int>("Type"));
    if (type == TaskMesageType::TaskOrder) {
        UpdateTaskBarButton();
    } else if (type == TaskMesageType::SocialOrder) {
        UpdateSocialBarButton();
    }
}

void HomeBars::OnShopTimerEvent() {
    BottomBarButton& shop = BarButtonOf(EnumTagType::ShopBarButton);
    // Whole days are cut off, not rounded: 200000 seconds give 2.3 and show 2 days, 86400 show 1,
    // and 86399 give 0 and fall through to the countdown.
    const double seconds = Player().GetMinSkinLimitedTime();
    if (seconds <= 0 || APIManager::IsChinaModify()) {
        shop.UpdateBadge(BadgeType::None);
    } else if (const int days = static_cast<int>(seconds / SECONDS_OF_A_SALE_DAY); days > 0) {
        shop.UpdateBadge(BadgeType::StringType, false, Tr("common.timeticker", days));
    } else {
        shop.UpdateBadge(BadgeType::StringType, true, Util::ToCountDownFormatString(seconds));
    }
}

} // namespace Tavrelo::Game
