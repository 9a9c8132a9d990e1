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

// A page of a type already open drops what it is asked to show, and the end of one popup's dismissal closes
// every other popup of its class.
bool IsFreeOfDiscoveryPopups() {
    const UIManager& pages = UIManager::Instance();
    return !pages.HasOpenUI(UIType::CollectNewPlantPopupViewCanvas) &&
           !pages.HasOpenUI(UIType::CollectNewFailPlantPopupViewCanvas);
}

// A plant withers a second after its merge, whose experience may have brought a new level's popup.
Routine OpenCollectNewPlantAlert(std::string plantConfigId, Params uiParams) {
    co_await Until(&IsFreeOfDiscoveryPopups);
    if (IsWitheredDiscovery(plantConfigId)) {
        UIManager::Instance().OpenUI(UIType::CollectNewFailPlantPopupViewCanvas, std::move(uiParams));
        Player().GetUserModel().hasMergeBurstWoods = true;
    } else {
        UIManager::Instance().OpenUI(UIType::CollectNewPlantPopupViewCanvas, std::move(uiParams));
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
    const auto open = [this, id, params = DiscoveryReward::Grant(id)] {
        StartRoutine(OpenCollectNewPlantAlert(id, params));
    };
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
    Page().Worlds().UpdateCurrentDisplayElementWithAnimation(Guard(
        this, [this, world, levelUpInfo] { StartRoutine(ShowWhatFollowsCleaning(world, levelUpInfo)); }));
}

// The request for a rating comes first, and the popup opens over it. While the light was flying the player
// may have gone on to another world, long since clean.
Routine HomeDiscoveries::ShowWhatFollowsCleaning(WorldPtr cleaned, std::optional<Params> levelUpInfo) {
    UIManager& pages = UIManager::Instance();
    if (!pages.HasOpenMoreThanOnePage() && AppContext::Instance().CanShowRateGameAlert()) {
        AppContext::Instance().ShowRateGameAlert(1);
    }
    co_await Until(&IsFreeOfDiscoveryPopups);
    if (!HasPlayer()) {
        co_return;
    }
    if (Player().GetUserModel().CurrentWorld() == cleaned && Player().IsClearUpCurrentWorld()) {
        pages.OpenUI(UIType::CollectNewPlantPopupViewCanvas,
                     {{"WorldConfigId", cleaned->ConfigId},
                      {"IsCompleteWorld", true},
                      {"CollectType", CollectPopupType::CompleteWorld}});
    } else if (levelUpInfo && Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main)) {
        pages.OpenUI(UIType::CollectNewPlantPopupViewCanvas, *levelUpInfo);
    }
}

} // namespace Tavrelo::Game
