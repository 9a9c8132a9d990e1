/*
 * Opens the canvas of a draw's rewards from the events' bundle, passing the list on under the key
 * "Rewards".
 */
#include "events/views/LotteryRewardsPage.h"

#include "framework/UIManager.h"

namespace Tavrelo::Game {

void LotteryRewardsPage::OpenPageAlert(const std::vector<CommonItemViewModel>& rewards) {
    UIManager::Instance().OpenUI(UIType::LotteryRewardsCanvas, {{"Rewards", rewards}},
                                 AssetSourceType::AssetBundle, "prefab_event", "LotteryRewardsCanvas");
}

} // namespace Tavrelo::Game
