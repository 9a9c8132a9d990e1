/*
 * Shows the player's level and experience on a button whose bar fills towards the next level.
 * Enabling it refreshes the texts and the bar if there is a player, and UpdateContents or
 * SetProgress can be called again whenever the numbers change. The level-up clip runs apart from
 * both, and a click opens a tip page.
 */
#include "state/views/UserLevelProgressButton.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

// This much of the filler lies behind the level's medal.
constexpr float EMPTY_FILLER_WIDTH = 46;

} // namespace

LUMFERN_COMPONENT(UserLevelProgressButton);

void UserLevelProgressButton::OnCreate() {
    WhenClicked("", &UserLevelProgressButton::OnIconButtonClicked);
    // Until the first SetProgress the bar has no width at all, less than it has at zero progress.
    Child("bg/filler").SetWidth(0);
}

void UserLevelProgressButton::OnEnable() {
    if (HasPlayer()) {
        UpdateContents();
    }
}

void UserLevelProgressButton::UpdateContents() {
    UserModel& user = Player().GetUserModel();
    SetTextAt("IconButton/levelText", std::to_string(user.UserLevel()));
    SetTextAt("bg/expText", std::to_string(user.activeExp));
    SetProgress(Player().GetUserActiveExpProgress());
}

void UserLevelProgressButton::SetProgress(float progress) {
    // On a background 246 wide, a progress of 0.5 gives 46 + 0.5 * 200 = 146. The clamp holds a
    // progress of 1.3 at the full 246.
    const float width = std::lerp(EMPTY_FILLER_WIDTH, Child("bg").Width(), std::clamp(progress, 0.0f, 1.0f));
    Child("bg/filler").SetWidth(width);
}

void UserLevelProgressButton::PlayLevelupAnimation() {
    // An inactive node skips the clip for good; it is not played later.
    if (GetNode().ActiveInScene()) {
        StartRoutine(CelebrateLevelUp());
    }
}

// Waits for the frame that shows the new level, and leaves the medal at rest afterwards.
Routine UserLevelProgressButton::CelebrateLevelUp() {
    co_await EndOfFrame();
    ClipPlayer& medal = Child<ClipPlayer>("IconButton/UpgradeAnimation");
    co_await medal.Play("upgrade", false);
    medal.Play("no move", false);
}

void UserLevelProgressButton::OnIconButtonClicked() {
    TinyTipsPage::OpenWithTips(Tr("tinytips.home.userlevel.tip"));
}

} // namespace Tavrelo::Game
