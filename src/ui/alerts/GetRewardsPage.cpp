#include "ui/alerts/GetRewardsPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"
#include "state/rules/GetRewardsModel.h"

namespace Tavrelo::Game {

void GetRewardsPage::OpenPackageAlert(const GetRewardsModel& model, const std::string& title) {
    Params params{{"Rewards", model.rewards},
                  {"SeedBagModel", model.bag},
                  {"WorldID", model.worldID},
                  {"Versatile", model.versatiles}};
    if (!title.empty()) {
        params.Add("Title", title);
    }
    UIManager::Instance().OpenUI(UIType::GetRewardsCanvas, std::move(params));
}

} // namespace Tavrelo::Game
