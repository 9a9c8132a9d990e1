/*
 * Shows the fund's offer and its list of milestones. Both are rebuilt from the player's model when
 * the view is enabled and after a successful purchase, while a claim rebuilds only the list. The
 * milestones live in a vector that the list draws from, so a change to it shows after a reload.
 */
#include "events/views/fund/FundContentView.h"

#include "engine/scene/Registry.h"
#include "events/rules/FundModel.h"
#include "events/rules/FundRewardConfigDatabase.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/IAPProduct.h"

namespace Tavrelo::Game {

namespace {

// Fetched at each use and not stored, so a purchase or a claim is seen the next time it is read.
const FundModel& ShownFund() {
    return *Player().GetUserModel().fundModel;
}

} // namespace

LUMFERN_COMPONENT(FundContentView);

void FundContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("bottom/CollectionView"));
    // Bound once, while the vector is still empty; from then on ForceReloadData refills the same
    // vector and has the list redraw.
    m_list.AddSection<FundItemCellView>(
        {.cell = "prefab_event/FundItemCellView", .size = {948, 294}, .lineSpacing = 20}, m_milestones,
        &FundItemCellView::UpdateCellView);
    WhenClicked("top/buyBtn", &FundContentView::OnBuyClicked);
}

void FundContentView::OnEnable() {
    // A purchase changes both halves: the offer gives way to the total, and the milestones lose
    // their locks.
    const auto update = [this] {
        UpdateTopInfo();
        ForceReloadData();
    };
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, update);
    update();
}

void FundContentView::UpdateTopInfo() {
    const bool isBought = ShownFund().Purchased;
    const std::string total = fmt::format("+{}", FundDefines::SUM_REWARDS);
    SetTextAt("top/desc", Tr(isBought ? "fund.page.desc.bought" : "fund.page.desc"));
    Child("top/desc").SetAnchoredPosition(Vec2(0, isBought ? 60 : 118));
    Child("top/flag").SetAnchoredPosition(isBought ? Vec2(35, -70) : Vec2(-290, -40));
    // Before the purchase the flag shows the return and the total has a label of its own.
    // Afterwards that label is hidden, so the flag takes over the total.
    SetTextAt("top/flag/info/Text", isBought ? total : fmt::format("x{}%", FundDefines::PROFIT));
    SetTextAt("top/reward/Text", total);
    SetTextAt("top/buyBtn/value", Player().GetReleasedFund().GetFriendlyProductPriceString());
    SetActiveAt("top/reward", !isBought);
    SetActiveAt("top/buyBtn", !isBought);
}

void FundContentView::ForceReloadData() {
    const int kinds = Player().GetAllPossessedPlantsCount(true);
    m_milestones.clear();
    for (const FundRewardConfig& config : FundRewardConfigDatabase::Instance().FundRewardConfigs()) {
        m_milestones.push_back({.id = config.RewardId,
                                .reward = config.reward.value,
                                .progress = std::min(kinds, config.Condition),
                                .goal = config.Condition,
                                .locked = !ShownFund().Purchased,
                                .claimed = ShownFund().IsRewardClaimed(config.RewardId),
                                .onClick = std::bind_front(&FundContentView::OnRewardClick, this)});
    }
    // False sorts before true, which moves claimed milestones to the end, and a stable sort keeps
    // the config's order within each group. With the first and third of four claimed, the list
    // runs 2, 4, 1, 3.
    std::ranges::stable_sort(m_milestones, {}, &FundItemCellViewModel::claimed);
    m_list.Reload();
}

void FundContentView::OnBuyClicked() {
    if (!ShownFund().Purchased) {
        Player().IAPController().BuyProductID(Player().GetReleasedFund().productId);
    }
}

void FundContentView::OnRewardClick(const FundItemCellViewModel& milestone) {
    // The whole cell takes taps, so milestones that are locked, unfinished or already claimed get
    // here as well.
    if (!milestone.CanClaim()) {
        return;
    }
    Player().ClaimFundReward(milestone.id);
    // Builds the rows again from the model, so a milestone that is now claimed moves down the
    // list.
    ForceReloadData();
}

} // namespace Tavrelo::Game
