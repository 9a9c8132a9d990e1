#include "home/views/popups/HomeDiscoveries.h"

#include "app/rules/AppContext.h"
#include "energy/views/StepsCollectionAlertPage.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/DiscoveryReward.h"
#include "home/views/HomePage.h"
#include "home/views/HomeWorlds.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDiscoveries);

namespace {

bool IsWitheredDiscovery(const std::string& plantConfigId) {
    return AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(plantConfigId);
}

void OpenCollectNewPlantAlert(const std::string& plantConfigId, Params uiParams) {
    if (IsWitheredDiscovery(plantConfigId)) {
        UIManager::Instance().OpenUI(UIType::CollectNewFailPlantPopupViewCanvas, std::move(uiParams));
        Player().GetUserModel().hasMergeBurstWoods = true;
    } else {
        UIManager::Instance().OpenUI(UIType::CollectNewPlantPopupViewCanvas, std::move(uiParams));
    }
}

// The player may have gone on to another world, long since clean, while the light was flying.
void ShowWhatFollowsCleaning(const WorldPtr& cleaned, const std::optional<Params>& levelUpInfo) {
    UIManager& pages = UIManager::Instance();
    UserModel& model = Player().GetUserModel();
    if (!pages.HasOpenMoreThanOnePage() && AppContext::Instance().CanShowRateGameAlert()) {
        AppContext::Instance().ShowRateGameAlert(1);
    }
    if (model.CurrentWorld() == cleaned && Player().IsClearUpCurrentWorld()) {
        pages.OpenUI(UIType::CollectNewPlantPopupViewCanvas,
                     {{"WorldConfigId", model.CurrentWorld()->ConfigId},
                      {"IsCompleteWorld", true},
                      {"CollectType", CollectPopupType::CompleteWorld}});
    } else if (levelUpInfo && model.HasTutorialFinished(TutorialPageMode::Main)) {
        pages.OpenUI(UIType::CollectNewPlantPopupViewCanvas, *levelUpInfo);
    }
}

} // namespace

void HomeDiscoveries::OnEnable() {
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this,
              &HomeDiscoveries::OnCollectedNewTypePlant);
    Subscribe(MessageType::View_Plant_CollectedNewTypePlant_Closed, this,
              &HomeDiscoveries::OnCollectedNewTypePlantAlertClosed);
    Subscribe(MessageType::Model_CollectedEnergyFromStepsSuccess, this,
              &HomeDiscoveries::OnCollectedEnergyFromSteps);
}

void HomeDiscoveries::OnCollectedEnergyFromSteps(const Message& message) {
    StepsCollectionAlertPage::Announce(message.Get<int>("StepsCount"));
}

void HomeDiscoveries::OnCollectedNewTypePlant(const Message& message) {
    Page().Worlds().UpdateProgress();
    const auto id = message.Get<std::string>("PlantConfigId");
    const auto open = [id, params = DiscoveryReward::Grant(id)] { OpenCollectNewPlantAlert(id, params); };
    if (const float delay = message.Get<float>("delay"); delay > 0) {
        CallAfter(delay, open);
    } else {
        open();
    }
}

void HomeDiscoveries::OnCollectedNewTypePlantAlertClosed(const Message& message) {
    if (!IsWitheredDiscovery(message.Get<std::string>("PlantConfigId"))) {
        StartRoutine(DelayUpdateDisplayElement(message.Find<Params>("LevelUpInfo")));
    }
}

Routine HomeDiscoveries::DelayUpdateDisplayElement(std::optional<Params> levelUpInfo) {
    const WorldPtr world = Player().GetUserModel().CurrentWorld();
    co_await Seconds(0.3f);
    Page().Worlds().UpdateCurrentDisplayElementWithAnimation(
        [world, levelUpInfo] { ShowWhatFollowsCleaning(world, levelUpInfo); });
}

} // namespace Tavrelo::Game
