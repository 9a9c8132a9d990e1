#include "home/rules/KindMilestones.h"

#include "events/rules/FestivalModel.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

void KindMilestones::OpenWhatIsDue() {
    UserContext& player = Player();
    // The end of a free try takes the basic dinosaur away, so whoever has bought it gets none.
    if (player.CheckUnlockCollectAllCurrencyButton() && !player.HasFreeTried_CollectAllButton() &&
        !SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_01)) {
        player.StartCollectAllButtonFreeTryTimer();
    }
    if (player.CheckUnlockRewardPack() && player.IsRewardPackUnInitialized()) {
        player.InitRewardPack();
    }
    player.CheckPassRefresh();
    player.CheckLotteryRefresh();
    player.CheckLoopPassRefresh();
    player.CheckRandomPackRefresh();
}

void KindMilestones::UpdateFestivalTimer() {
    UserContext& player = Player();
    if (FestivalModel::IsRunning() && player.CheckUnlockCollectAllCurrencyButton()) {
        player.ResumeEventTimer();
    } else {
        player.StopEventTimer();
    }
}

} // namespace Tavrelo::Game
