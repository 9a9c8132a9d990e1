/*
 * Plays the entrance of the prize page and then lists the prizes. SetUIParams stores the rewards,
 * sizes the board and starts Enter, which ends in FinishEntrance; a tap can jump to that same end
 * state. Later taps close the page through a single delayed call.
 */
#include "events/views/lottery/LotteryRewardsPage.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"
#include "state/views/ResourceItemCellView.h"

namespace Tavrelo::Game {

namespace {

// Three prizes still count as few and get the 640 board at scale 1.4; four get the 940 board at
// scale 1.
constexpr size_t FEW_PRIZES = 3;
constexpr float FEW_PRIZES_HEIGHT = 640;
constexpr float MANY_PRIZES_HEIGHT = 940;
constexpr float FEW_PRIZES_SCALE = 1.4f;
constexpr float PRIZE_FOOTER_Y = -700;
constexpr float FIRST_MOMENTS_SECONDS = 1.5f;
constexpr float EARLY_CLOSE_SECONDS = 0.7f;

void ShowPrize(ResourceItemCellView& cell, const CommonItemViewModel& prize) {
    cell.UpdateItemView({.icon = CommonItemView::IconOf(prize), .value = fmt::format("+{}", prize.value)});
}

} // namespace

LUMFERN_COMPONENT(LotteryRewardsPage);

void LotteryRewardsPage::OpenPageAlert(const std::vector<CommonItemViewModel>& rewards) {
    UIManager::Instance().OpenUI(UIType::LotteryRewardsCanvas, {{"Rewards", rewards}},
                                 AssetSourceType::AssetBundle, "prefab_event", "LotteryRewardsCanvas");
}

BasePage::Navigations LotteryRewardsPage::GetNavigations() {
    return Navigations(2, [this] { OnTap(); });
}

void LotteryRewardsPage::SetUIParams(const Params& params) {
    m_rewards = Player().GetParsePassRewards(params.Get<std::vector<CommonItemViewModel>>("Rewards"));
    const bool areFew = m_rewards.size() <= FEW_PRIZES;
    Child("root/contants").SetHeight(areFew ? FEW_PRIZES_HEIGHT : MANY_PRIZES_HEIGHT);
    Child("root/contants/contentView/rewards").SetLocalScale(areFew ? FEW_PRIZES_SCALE : 1.0f);
    WhenClicked("root", &LotteryRewardsPage::OnTap);
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    // The callback is empty: only the handle's running state matters, and OnTap reads it.
    m_firstMoments = CallAfter(FIRST_MOMENTS_SECONDS, [] {});
    // Started last, since the entrance ends by listing m_rewards.
    m_entrance = StartRoutine(Enter());
}

Routine LotteryRewardsPage::Enter() {
    Node& footer = Child("root/footer");
    co_await AnchorMoveYTo(footer, PRIZE_FOOTER_Y, 0.3f, true);
    co_await PunchScale(footer, {0, 1}, 0.4f);
    // Not awaited, so the board unfolds together with the header. The awaited steps take 0.3 + 0.4
    // + 0.2 = 0.9 seconds.
    ScaleYTo(Child("root/contants"), 1, 0.15f);
    co_await ScaleXTo(Child("root/contants/header"), 1, 0.2f);
    FinishEntrance();
}

// Sets the end state outright, whether the entrance ran through or was cut short. Tweens outlive
// the stopped routine, so they are killed before the values are set, or they would go on changing
// them.
void LotteryRewardsPage::FinishEntrance() {
    for (const char* path : {"root/footer", "root/contants", "root/contants/header"}) {
        Tween::KillAllOf(&Child(path));
        Child(path).SetLocalScale(1.0f);
    }
    Child("root/footer").SetAnchoredY(PRIZE_FOOTER_Y);
    SetActiveAt("root/contants/header/Text", true);
    SetActiveAt("root/contants/contentView/desc", true);
    Child<ListViewCtrl>("root/contants/contentView/rewards")
        .Show<ResourceItemCellView>(m_rewards, &ShowPrize);
}

void LotteryRewardsPage::OnTap() {
    if (m_entrance.IsRunning()) {
        m_entrance.Stop();
        FinishEntrance();
    } else if (!m_closing.IsRunning()) {
        // A tap 1.0 second after opening closes the page at about 1.7, one at 2.0 without added
        // delay. The check on m_closing keeps further taps from starting a second close.
        m_closing = CallAfter(m_firstMoments.IsRunning() ? EARLY_CLOSE_SECONDS : 0, [this] { ClosePage(); });
    }
}

} // namespace Tavrelo::Game
