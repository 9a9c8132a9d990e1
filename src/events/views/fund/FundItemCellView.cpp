/*
 * Draws one of the fund's milestones. Its state selects one of three looks, which supply the
 * sprites, colours and width, and the lock, the tick and the claim mark are switched separately. A
 * tap is handed on with the model whatever the state, so the receiver has to test whether the
 * reward can be claimed.
 */
#include "events/views/fund/FundItemCellView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

namespace {

// The board and the frame are sprite names within ui_event_sheets. The reward tint colours both
// the icon and the amount.
struct MilestoneLook {
    const char* board;
    const char* frame;
    const char* rewardTint;
    const char* progressColor;
    const char* conditionColor;
    float conditionWidth;
};

constexpr MilestoneLook CLAIMED_MILESTONE{"bg_fund_board_08", "bg_fund_board_07", "#B4B4B4",
                                          "#28544F",          "#28544F",          430};
constexpr MilestoneLook ACHIEVED_MILESTONE{"bg_fund_board_04", "bg_fund_board_03", "#FFFFFF",
                                           "#2F706B",          "#FFFFFF",          580};
constexpr MilestoneLook COMING_MILESTONE{"bg_fund_board_06", "bg_fund_board_05", "#D2D2D2",
                                         "#2E4260",          "#FFFFFF",          580};

const MilestoneLook& LookOfMilestone(const FundItemCellViewModel& model) {
    // Tested first, because a claimed milestone may also count as achieved and would otherwise get
    // the brighter look. The lock plays no part here: an achieved milestone of an unbought fund
    // looks achieved and has the lock on top.
    if (model.claimed) {
        return CLAIMED_MILESTONE;
    }
    return model.IsAchieved() ? ACHIEVED_MILESTONE : COMING_MILESTONE;
}

} // namespace

LUMFERN_COMPONENT(FundItemCellView);

void FundItemCellView::UpdateCellView(const FundItemCellViewModel& model) {
    const MilestoneLook& look = LookOfMilestone(model);
    GetNode().SetName("milestone_" + model.id);
    SetSpriteAt("board", Sprite::Load(fmt::format("ui_event_sheets/{}", look.board)));
    SetSpriteAt("board/frame", Sprite::Load(fmt::format("ui_event_sheets/{}", look.frame)));
    SetColorAt("board/frame/icon", ColorUtil::HexColor(look.rewardTint));
    SetColorAt("board/frame/value", ColorUtil::HexColor(look.rewardTint));
    // Shown without decimals, so a fraction would be rounded.
    SetTextAt("board/frame/value", fmt::format("+{:.0f}", double(model.reward)));
    SetTextAt("board/condition", Tr("fund.page.condition", model.goal));
    SetColorAt("board/condition", ColorUtil::HexColor(look.conditionColor));
    Child("board/condition").SetWidth(look.conditionWidth);
    SetTextAt("board/progress",
              fmt::format("<color={}>{}</color>/{}", look.progressColor, model.progress, model.goal));
    SetActiveAt("board/progress", !model.claimed);
    SetActiveAt("board/lock", model.locked);
    SetActiveAt("board/tick", model.claimed);
    // At 10 of 10 this shows only if the fund is bought and the reward not yet claimed; before the
    // purchase the lock shows, and after the claim the tick.
    SetActiveAt("board/claim", model.CanClaim());
    // The model is copied into the handler, so the tap reports the milestone as it was last drawn.
    WhenClicked("board", [model] { model.onClick(model); });
}

} // namespace Tavrelo::Game
