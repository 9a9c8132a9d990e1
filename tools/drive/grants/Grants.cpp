#include "drive/grants/Grants.h"

#include "app/rules/AppContext.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "social/rules/FriendSeedPackModel.h"
#include "social/rules/SocialExploreController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

#include <stdexcept>

namespace Tavrelo::Game::Grants {
namespace {

constexpr int KINDS_IN_A_WORLD = PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD;
constexpr int STARTING_KINDS = 2;

// A player with more kinds than this has been through the tutorial.
constexpr std::pair<TutorialPageMode, int> TUTORIAL_KINDS[] = {
    {TutorialPageMode::Main, STARTING_KINDS},
    {TutorialPageMode::StepCollection, 5},
    {TutorialPageMode::PlantStorage, 5},
    {TutorialPageMode::BurstWoods, 5},
    {TutorialPageMode::TaskOrder, AppContext::PlantCount_ToTaskorderTutorial},
    {TutorialPageMode::SpeedBoost, AppContext::PlantCount_ToUnlockBoostTimer},
    {TutorialPageMode::Lab, AppContext::PlantCount_ToUnlockLab},
    {TutorialPageMode::UnlockWorld, AppContext::PlantCount_ToOpenUnlockWorldTutorialForEachWorlds},
    {TutorialPageMode::Villager, AppContext::PlantCount_ToUnlockExplore},
};

void FinishTutorial(UserModel& record, TutorialPageMode mode) {
    record.SetTutorialFinished(mode, true);
    record.SetTutorialStep(mode, AppContext::TutorialMaxStepsCount);
    record.HasShowedStory = true;
    record.home_showElements = true;
}

WorldModel& OpenWorld(UserModel& record, const std::string& worldId) {
    if (!record.FindWorldForId(worldId)) {
        record.Worlds().push_back(std::make_shared<WorldModel>(worldId));
        record.SetCurrentWorldId(worldId);
        record.unlockedWorldsCount = static_cast<int>(record.Worlds().size()) - 1;
        record.HasUnlockedWorldBefore = true;
    }
    return *record.FindWorldForId(worldId);
}

void AddExpQuietly(UserModel& record, int exp) {
    const auto needed = [&] {
        return AppContext::GetNeededTotalExpForUserLevel(record.userLevel, record.userLevel + 1);
    };
    record.activeExp += exp;
    while (record.activeExp >= needed()) {
        record.activeExp -= needed();
        ++record.userLevel;
    }
}

void AddKind(UserContext& player, const PlantConfig& kind) {
    UserModel& record = player.GetUserModel();
    WorldModel& world = OpenWorld(record, kind.WorldId);
    if (player.HasPossessedThisPlant(kind.ConfigId)) {
        return;
    }
    if (kind.Order > STARTING_KINDS) {
        AddExpQuietly(record,
                      AppContext::GetExpForAction(UserActionType::DiscoverNewPlant, kind.UnlockPrice()));
        record.HasUnlcokedPlants = true;
        record.HasGrowPlantBefore = true;
        record.HasSynthesisedBefore = true;
        record.Tutorial_HasFinishedSynthesis = true;
    }
    std::erase(world.LockedProssessedPlantConfigIds, kind.ConfigId);
    world.AddPossessedPlantConfigId(kind.ConfigId, true);
    player.FindAllPlantModelsWithConfigIdThenUnlockThemAndChangePlantStateTo(
        kind.ConfigId, EnumPlantState::Locked, EnumPlantState::Normal, true);
}

void CatchUpWithCollection(UserContext& player) {
    UserModel& record = player.GetUserModel();
    record.PlantsCountUnlocked = player.GetAllPossessedPlantsCount(true);
    record.discoveredPlantsCount = record.PlantsCountUnlocked;
    for (const auto& [mode, kinds] : TUTORIAL_KINDS) {
        if (player.GetAllPossessedPlantsCount(false) > kinds) {
            FinishTutorial(record, mode);
        }
    }
    player.SetupInitUnFinishedTaskOrderModels();
    player.SetupInitVillagerSlots();
    player.CheckPassRefresh();
    player.CheckLoopPassRefresh();
    player.CheckRewardPack();
    player.GetTaskAchievementController().UpdateAchievements();
    SocialExploreController::UpdateResidentLevel();
}

} // namespace

void Kinds(int count) {
    AppContext& app = AppContext::Instance();
    const auto mostKinds = KINDS_IN_A_WORLD * std::ssize(app.GetWorldConfigDatabase().GetAllWorldConfigs());
    if (count > mostKinds) {
        throw std::invalid_argument(fmt::format("There are only {} kinds", mostKinds));
    }
    UserContext& player = Player();
    for (int index = 0; player.GetAllPossessedPlantsCount(false) < count; ++index) {
        AddKind(player, *app.GetPlantConfigByPlantOrderAndWorldOrder(index % KINDS_IN_A_WORLD + 1,
                                                                     index / KINDS_IN_A_WORLD + 1));
    }
    CatchUpWithCollection(player);
    player.SaveUserModel_DB_All();
}

void Currency(CurrencyType type, double amount) {
    Player().EarnCurrency(type, amount);
}

void FinishTutorials() {
    for (const TutorialPageMode mode : EnumValues<TutorialPageMode>()) {
        FinishTutorial(Player().GetUserModel(), mode);
    }
}

void OldVersion() {
    UserModel& record = Player().GetUserModel();
    record.AppVersion = "1.0.0";
    record.IsCompensatedOldUser = false;
    record.IsVariationPlantChipsMigratePopupOldUser = false;
}

void ResidentVisits(int count) {
    const auto resident = std::make_shared<FriendSeedPackModel>();
    resident->sendTimes = count;
    Player().GetUserModel().SocialSeedPackModelList() = {resident};
}

void Grant(std::string_view what, double amount) {
    const std::string name = ToLower(what);
    if (name == "kinds") {
        return Kinds(TruncateTo(amount));
    }
    if (name == "tutorials") {
        return FinishTutorials();
    }
    if (name == "old-version") {
        return OldVersion();
    }
    if (name == "visits") {
        return ResidentVisits(TruncateTo(amount));
    }
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        if (name == ToLower(ToString(type))) {
            return Currency(type, amount);
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is nothing that can be granted", what));
}

} // namespace Tavrelo::Game::Grants
