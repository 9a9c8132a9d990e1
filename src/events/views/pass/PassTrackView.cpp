/*
 * Lays out a pass's levels as evenly spaced columns and draws one progress bar under them.
 * ShowLevels stores the levels, reloads the list and sets the bar, and OnFirstFrame then scrolls
 * to the column that matters most. The bar and the scrolling both work from the column constants
 * here, so those must match what OnCreate gives the list. Levels must come in rising order of
 * points, since the count of reached levels also serves as the index of the next one.
 */
#include "events/views/pass/PassTrackView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Slider.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr Vec2 COLUMN_SIZE{180, 646};
constexpr float COLUMN_SPACING = 80;
constexpr float TRACK_HEADER = 120;
// The track scrolls so that the chosen column stands this far into the view.
constexpr float SCROLL_COLUMN_INSET = 80;

// Distance from the start of the track to the middle of a column: 120 + 90 = 210 for index 0, then
// 260 more for each column, so 470 for index 1 and 730 for index 2.
float ColumnMiddle(int index) {
    return TRACK_HEADER + COLUMN_SIZE.x / 2 + (COLUMN_SIZE.x + COLUMN_SPACING) * float(index);
}

// Several items show as one gift box.
CommonItemViewModel ShownPassItem(const std::vector<CommonItemViewModel>& rewards) {
    if (rewards.size() > 1) {
        return {CommonItemViewModel::TYPE_PASS_BOX, 1, 1};
    }
    // A single reward is shown as itself, so GetParsePassRewards has to give at least one item
    // here.
    return Player().GetParsePassRewards(rewards).at(0);
}

} // namespace

LUMFERN_COMPONENT(PassTrackView)
    .Field("footer", &PassTrackView::footer)
    .Field("barOverrun", &PassTrackView::barOverrun)
    .Field("barLead", &PassTrackView::barLead)
    .Field("premiumLabelY", &PassTrackView::premiumLabelY)
    .Field("premiumLabelYOverButton", &PassTrackView::premiumLabelYOverButton);

PassRewardCellViewModel PassTrackView::MakeLevel(const PassRewardConfig& config, int points) {
    // Points equal to the condition already reach the level.
    const bool reach = points >= config.Condition;
    return {
        .baseReward = {.id = config.RewardId, .model = ShownPassItem(config.baseRewards), .active = reach},
        .bonusReward = {.id = config.RewardId, .bonus = true, .model = ShownPassItem(config.bonusRewards)},
        .value = config.Condition,
        .reach = reach,
    };
}

void PassTrackView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"), ScrollDirection::Horizontal);
    m_list.AddSection<PassRewardCellView>({.cell = "prefab_event/PassRewardCellView",
                                           .size = COLUMN_SIZE,
                                           .lineSpacing = COLUMN_SPACING,
                                           .header = TRACK_HEADER,
                                           .footer = footer},
                                          m_levels, &PassRewardCellView::UpdateCellView);
}

void PassTrackView::OnFirstFrame() {
    const auto waiting = std::ranges::find_if(m_levels, [](const PassRewardCellViewModel& level) {
        return level.baseReward.CanClaim() || level.bonusReward.CanClaim();
    });
    // With nothing to claim, the last reached column is chosen. If no level is reached that is -1,
    // which ScrollPositionOf takes as the start.
    const int index = waiting != m_levels.end() ? int(waiting - m_levels.begin()) : ReachedCount() - 1;
    m_list.View().SetHorizontalNormalizedPosition(ScrollPositionOf(index));
}

// The first column and the last take the track to its ends.
float PassTrackView::ScrollPositionOf(int index) const {
    const int count = int(m_levels.size());
    if (index <= 0) {
        return 0;
    }
    if (index >= count - 1) {
        return 1;
    }
    const float columns = COLUMN_SIZE.x * float(count) + COLUMN_SPACING * float(count - 1);
    // The part of the track that does not fit the view, which is the distance a normalized
    // position of 1 stands for.
    const float hidden = TRACK_HEADER + columns + footer - m_list.View().ViewRect().Width();
    // With 10 columns, no footer and a view 1000 wide, hidden is 120 + 2520 - 1000 = 1640. Index 4
    // has its left edge at 1160, so the offset is 1080 and the position about 0.66. Index 8 would
    // give 2120, which the clamp holds at 1.
    const float offset = ColumnMiddle(index) - COLUMN_SIZE.x / 2 - SCROLL_COLUMN_INSET;
    return std::clamp(offset / hidden, 0.0f, 1.0f);
}

void PassTrackView::ShowLevels(Levels levels, int points) {
    m_levels = std::move(levels);
    // The levels have to be stored first, as both the reload and the progress bar work from
    // m_levels.
    m_list.Reload();
    UpdateProgress(points);
}

void PassTrackView::ShowPremiumOffer(bool isOnOffer) {
    SetActiveAt("left/btn", isOnOffer);
    Child("left/bonus").SetAnchoredPosition({0, isOnOffer ? premiumLabelYOverButton : premiumLabelY});
}

int PassTrackView::ReachedCount() const {
    return int(std::ranges::count(m_levels, true, &PassRewardCellViewModel::reach));
}

// The columns are evenly spaced though their points are not, so the bar is measured from column to column.
void PassTrackView::UpdateProgress(int points) {
    const int count = int(m_levels.size());
    const float length = ColumnMiddle(count - 1) + barOverrun;
    const int next = ReachedCount();
    // Stays at the full length when every level is reached.
    float filled = length;
    if (next < count) {
        const int from = next > 0 ? m_levels[next - 1].value : 0;
        // With levels at 10, 30 and 60 and 40 points, two are reached, so from is 30 and share is
        // 10 / 30. The bar then ends a third of the way from 470 to 730, at about 557.
        const float share = float(points - from) / float(m_levels[next].value - from);
        filled = next > 0 ? std::lerp(ColumnMiddle(next - 1), ColumnMiddle(next), share)
                          : share * ColumnMiddle(0) + barLead;
    }
    Node& bar = TrackContent().Child("progress");
    bar.SetWidth(length);
    // The slider takes a fraction of the bar's width, not a length.
    bar.Require<Slider>().SetValue(filled / length);
}

} // namespace Tavrelo::Game
