/*
 * Draws explorers' trips, watches for their end and keeps track of the resident level that the
 * collection has earned. A timer listener walks the user model's unfinished list, moves explorers
 * whose time has passed to the finished list and announces them. Separately, each newly collected
 * kind of plant leads to a recount and, if an update is due, an upload.
 */
#include "social/rules/SocialExploreController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "framework/StaticRandom.h"
#include "framework/TimerManager.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"

namespace Tavrelo::Game {

SocialExploreController::SocialExploreController() {
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this,
              &SocialExploreController::OnPlantUnlockMessage);
}

int SocialExploreController::SetSeedPackIngrediantConfigIds(SocialSeedPackModel& explorer,
                                                            const VillagerConfig* villager) {
    if (!villager) {
        return -1;
    }
    const auto& trips = FriendRules::IsSystemFriend(explorer.friendUserID)
                            ? VillagerConfigDatabase::systemIngrediantMaps
                            : VillagerConfigDatabase::socialIngrediantMaps;
    // Walks the rows, taking each weight off the draw until a row covers what is left. With
    // weights of 30, 50 and 20, a draw of 45 leaves 15 after the first row and picks the second; a
    // draw of exactly 30 still picks the first.
    int draw = Random::Shared().Range(0, 100);
    for (const ExplorerTripRow& trip : trips) {
        if (trip.weight >= draw) {
            const auto& bags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
            const auto* bag =
                bags.GetSeedBagIngrediantConfigByWorldAndLevel(trip.seedBagLevel, villager->level);
            // An empty id marks a trip that brings no bag. It still has a duration, but
            // OnTimedEvent does not put it on the finished list.
            explorer.ingrediantConfigId = bag ? bag->configId : "";
            return StaticRandom::Next(trip.minSeconds, trip.maxSeconds);
        }
        draw -= trip.weight;
    }
    return -1;
}

void SocialExploreController::CheckThenStartExplore() {
    if (!Player().GetUserModel().UnfinishedSocialSeedPackModels().empty()) {
        StartWaitingTimer();
    }
}

void SocialExploreController::StartWaitingTimer() {
    AppContext::Instance().GetTimerManager().AddListener({this, &SocialExploreController::OnTimedEvent}, -1);
}

// The listener is named by the same object and method as in StartWaitingTimer; the two must stay
// alike.
void SocialExploreController::StopWaitingTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &SocialExploreController::OnTimedEvent});
}

void SocialExploreController::OnTimedEvent() {
    UserModel& model = Player().GetUserModel();
    const DateTime now = AppContext::UtcNow();
    // A copy, because the loop erases from the live list and message handlers may change it too.
    const ExplorerList explorers = model.UnfinishedSocialSeedPackModels();
    for (const ExplorerPtr& explorer : explorers) {
        // A handler of an earlier explorer's message may have collected this one.
        if (explorer->finishTime >= now ||
            std::erase(model.UnfinishedSocialSeedPackModels(), explorer) == 0) {
            continue;
        }
        if (!explorer->ingrediantConfigId.empty()) {
            model.FinishedSocialSeedPackModels().push_back(explorer);
        }
        // Goes out after the lists have changed, so a handler can already collect the explorer
        // from the finished list.
        Send(MessageType::View_Social_Explore_ResearchComplete, {{"SeedPack", explorer}});
    }
}

void SocialExploreController::UpdateResidentLevel() {
    AppContext& app = AppContext::Instance();
    const int kinds = Player().GetAllPossessedPlantsCount(false);
    int level = 0;
    // The last villager within reach wins, which relies on the configs being in rising order. If
    // they need 0, 10 and 25 plants, 12 kinds give the level of the second.
    for (const VillagerConfig& villager : app.GetVillagerConfigDatabase().SocialVillagerConfigs()) {
        if (villager.neededUnlockPlantCount <= kinds) {
            level = villager.level;
        }
    }
    UserModel& model = Player().GetUserModel();
    if (level != model.needUpdateWithResidentId) {
        model.needUpdateWithResidentId = level;
        model.isNeedUpdateWithResident = true;
    }
}

void SocialExploreController::OnPlantUnlockMessage() {
    UpdateResidentLevel();
    AppContext& app = AppContext::Instance();
    const UserModel& model = Player().GetUserModel();
    // The flag, not a change of level, decides: one still raised from an earlier plant leads to
    // another upload.
    if (model.isNeedUpdateWithResident && app.IsNormalMode()) {
        app.MemberResidentUpdate(false, model.needUpdateWithResidentId);
    }
}

} // namespace Tavrelo::Game
