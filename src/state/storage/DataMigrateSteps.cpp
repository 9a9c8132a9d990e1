/*
 * Corrects a loaded player's UserModel in place, one step after another, dropping unusable
 * records, pointing plant copies at one shared model and filling in tutorial counters. MigrateAll
 * drives the steps: some are guarded by a flag in the model and run once, while the others look at
 * the data at every start and so have to bear repeating. Steps that depend on the player's past
 * read AppVersion, which is empty for a new player and is therefore stamped last. Removing
 * duplicate worlds and converting chips ask for a full save themselves.
 */
#include "state/storage/DataMigrateController.h"

#include "app/rules/AppContext.h"
#include "app/rules/Env.h"
#include "collection/rules/SuperplantUpgradeModel.h"
#include "collection/rules/WarehouseModel.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabPowerupConfig.h"
#include "lab/rules/LabPowerupModel.h"
#include "social/rules/FriendModel.h"
#include "social/rules/SocialMessageModel.h"
#include "social/rules/SocialSeedPackModel.h"
#include "social/rules/SocialTaskOrderModel.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/UserContext.h"
#include "state/rules/UserModel.h"
#include "store/rules/SkinsController.h"
#include "tasks/rules/TaskAchievementConfigDatabase.h"
#include "tasks/rules/TaskAchievementModel.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/rules/TutorialTaskDatabase.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

constexpr int KINDS_TO_SHOW_HOME_ELEMENTS = 3;
constexpr int KINDS_OWNED_AFTER_MAIN_TUTORIAL = 4;
constexpr int FINISHED_TUTORIAL_STEP = 99;

// The world's own model of a super plant, of which older saves hold copies elsewhere.
PlantPtr OwnSuperPlant(const WorldModel* world, const PlantModel& copy) {
    // The order in the copy's config is the key under which the world keeps its own model. A
    // missing world, config or model, or a null plant, all give nullptr, on which callers leave
    // their copy in place.
    const PlantConfig* config = copy.GetPlantConfig();
    const PlantPtr own = world && config ? world->GetVariationPlant(config->Order) : nullptr;
    return own && !own->IsNullPlantModel() ? own : nullptr;
}

// Changes a plant and its id together. RebuildIds, which runs before a full save, acts only when
// the two lists differ in length, so a stale id in a list of the right length would be written as
// it stands. Each list is checked by itself because the ids may be shorter than the plants. The
// plant must not be a null pointer, as its Id is read.
void PutAt(PlantList& plants, std::vector<std::string>& ids, int position, const PlantPtr& plant) {
    if (position >= 0 && position < std::ssize(plants)) {
        plants[position] = plant;
    }
    if (position >= 0 && position < std::ssize(ids)) {
        ids[position] = plant->Id;
    }
}

// Afterwards the planted slot, the world's plant list and its super plant list share one object,
// so a change to the super plant shows in all of them. Only values are assigned to the map being
// walked, so the iteration stays valid.
void ReplacePlantedCopies(WorldModel& world) {
    for (auto& [position, planted] : world.PlantedVariationPlants) {
        if (!planted || planted->IsNullPlantModel()) {
            Log::Info("oldP is null ");
        } else if (const PlantPtr own = OwnSuperPlant(&world, *planted)) {
            own->PlantedWorldId = world.Id;
            planted = own;
            world.PlantedVariationPlantIds[position] = own->Id;
            PutAt(world.Plants, world.PlantIds, position, own);
        }
    }
}

void GrantFirstSkin(SkinsRef skin, SkinsType type) {
    SkinsController::Instance().ActivateSkin(skin, type, true);
    SkinsController::Instance().ExchangeequippedSkin(type, skin, true);
}

} // namespace

// Holds references to the context and its model, so both must outlive the controller.
DataMigrateController::DataMigrateController(UserContext& user)
    : m_user(user), m_model(user.GetUserModel()) {}

void DataMigrateController::MigrateAll() {
    // The flag is set before the step runs, so a save that the step asks for already sees it as
    // done. MigrateVariationChips relies on this, as it ends with a full save.
    const auto once = [this](bool& isDone, void (DataMigrateController::*step)()) {
        if (!std::exchange(isDone, true)) {
            (this->*step)();
        }
    };
    // The social steps count as done only once they have run through.
    const auto onceRunThrough = [this](bool& isDone, void (DataMigrateController::*step)()) {
        if (!isDone) {
            (this->*step)();
            isDone = true;
        }
    };
    // Each step may count on the ones before it: worlds lose their duplicates before any step
    // walks them, and the tutorial keys exist before MigrateTutorialTask fills them.
    MigrateForPowerupModels();
    MigrateForDuplicatedWorlds();
    MigrateHideElements();
    MigrateForPlantsOnDirtyBlock();
    once(m_model.HasFinishedVariationPlantChipsMigrate, &DataMigrateController::MigrateVariationChips);
    MigrateForAchievementModels();
    MigrateForMissingRecords();
    MigrateForTutorialTask();
    MigrateTutorialTask();
    MigrateCompensatedOldUser();
    MigrateVariationPlantChipsMigratePopupOldUser();
    MigrateSkins();
    once(m_model.HasFinishedPedometerMigrate, &DataMigrateController::MigratePedometerSelectedData);
    onceRunThrough(m_model.hasFinishedSocial_TaskOrderModel, &DataMigrateController::MigrateSocialTaskOrder);
    onceRunThrough(m_model.hasFinishedSocial_Resident, &DataMigrateController::MigrateSocialResident);
    onceRunThrough(m_model.HasFinishedSystemFriendResident,
                   &DataMigrateController::MigrateSocialSystemResident);
    m_user.FinishWorldOrderLabNotificationFlag();
    MigrateTutorialSteps();
    MigrateAdFirstTracking();
    // Must stay behind every step that calls IsNewPlayer or IsFromOtherVersion. Stamped earlier, a
    // new player would no longer look new, and an updated one would seem to have run this version
    // before.
    m_model.AppVersion = Env::VERSION;
}

// Entries without a config go first, since the loop reads the config unchecked.
void DataMigrateController::MigrateForPowerupModels() {
    std::erase_if(m_model.labPowerupModels_v2,
                  [](const auto& powerup) { return !powerup || !powerup->config(); });
    for (const auto& powerup : m_model.labPowerupModels_v2) {
        const int highest = static_cast<int>(powerup->config()->RewardQuantities.size());
        // Brings the level into the range from 1 to the number of reward quantities: with 5 of
        // them, 0 becomes 1 and 9 becomes 5. The upper bound is applied last, so an empty table
        // gives 0, where std::clamp would be undefined.
        powerup->powerupLevel = std::min(std::max(powerup->powerupLevel, 1), highest);
    }
}

void DataMigrateController::MigrateForDuplicatedWorlds() {
    std::set<std::string> seen;
    // Keeps one world for each ConfigId, as insert reports false for an id already seen: of A, B,
    // A, one A goes. The erased count decides whether a save is needed, so an ordinary start asks
    // for none.
    if (std::erase_if(m_model.Worlds(),
                      [&](const WorldPtr& world) { return !seen.insert(world->ConfigId).second; })) {
        m_user.SaveUserModel_DB_All();
    }
}

// Only ever switches the elements on, so a player who later owns fewer kinds keeps them.
void DataMigrateController::MigrateHideElements() {
    if (!m_model.Home_ShowAllElements() &&
        m_user.GetAllPossessedPlantConfigIds().size() >= KINDS_TO_SHOW_HOME_ELEMENTS) {
        m_model.home_showElements = true;
    }
}

void DataMigrateController::MigrateForPlantsOnDirtyBlock() {
    for (const WorldPtr& world : m_model.Worlds()) {
        HandleMigrateForPlantsOnDirtyBlock(*world);
    }
}

void DataMigrateController::HandleMigrateForPlantsOnDirtyBlock(WorldModel& world) {
    for (int position = 0; position < std::ssize(world.Plants); ++position) {
        if (!PlantModel::IsNullPlantModel(world.Plants[position]) &&
            !m_user.IsSlotUnlocked(position, world)) {
            // A plant on a locked slot is overwritten rather than erased, because its index is its
            // slot and an erase would shift every plant after it.
            PutAt(world.Plants, world.PlantIds, position, PlantModel::NullPlantModel());
        }
    }
}

void DataMigrateController::MigrateVariationChips() {
    for (const WorldPtr& world : m_model.Worlds()) {
        // The chips are converted before the copies are replaced, and the warehouse comes last, as
        // its plants may belong to any of the worlds.
        ConvertChipsToCurrentTable(*world);
        ReplacePlantedCopies(*world);
    }
    WarehouseModel& warehouse = m_model.GetWarehouseModel();
    for (int position = 0; position < std::ssize(warehouse.Plants); ++position) {
        const PlantPtr stored = warehouse.Plants[position];
        if (!stored || !stored->isVariationPlant || !stored->GetPlantConfig()) {
            continue;
        }
        const WorldPtr home = m_user.GetWorldModelForId(stored->GetPlantConfig()->WorldId);
        // If the player does not have the plant's home world, there is no own model and the stored
        // copy stays.
        if (const PlantPtr own = OwnSuperPlant(home.get(), *stored)) {
            PutAt(warehouse.Plants, warehouse.PlantIds, position, own);
        }
    }
    m_user.SaveUserModel_DB_All();
}

void DataMigrateController::ConvertChipsToCurrentTable(WorldModel& world) {
    // A copy of the map, so the loop stays valid even if collecting chips changes the world's own
    // one. The plants in it are still the shared models.
    const OrderedMap<int, PlantPtr> superPlants = world.VariationPlants;
    for (const auto& [order, plant] : superPlants) {
        if (!plant || !plant->GetPlantConfig() || !world.GetWorldConfig()) {
            continue;
        }
        const int level = world.GetWorldConfig()->Level;
        const int collected = plant->variationChipsCollectedCount;
        const float share =
            PlantConfigDatabase::GetVariationPlantChipsCollectedPercent_Old(collected, order, level);
        const auto total =
            static_cast<float>(PlantConfigDatabase::GetVariationPlantNeededTotalChipsCount(order, level));
        // Keeps the player's share of progress, not the count. With 30 chips worth a share of 0.5
        // and a current total of 100, the target is 50 and 20 are granted. With a total of 40 the
        // target is 20, and the lower bound of 0 means that no chips are taken away. Fractions
        // round up in the player's favour. A second run would measure the raised count against the
        // old table again, hence the flag in MigrateAll.
        m_user.CollectVariationChips(world, *plant->GetPlantConfig(),
                                     std::max(0, CeilToInt(share * total) - collected));
    }
}

// Also drops achievements whose task id the current table no longer has.
void DataMigrateController::MigrateForAchievementModels() {
    const TaskAchievementConfigDatabase& table = AppContext::Instance().GetTaskAchievementConfigDatabase();
    std::erase_if(m_model.TaskAchievementModels, [&](const auto& achievement) {
        return !achievement || !table.GetTaskAchievementConfigByTaskID(achievement->TaskId);
    });
}

// A damaged save may hold null where a record was. Lists leave it out; a help-order slot, whose place counts,
// starts afresh.
void DataMigrateController::MigrateForMissingRecords() {
    // Erases the nulls in the model's own list, then returns a copy of it, or an empty list if
    // there is none, so that callers can loop without a check. The copy holds the same pointers,
    // so edits made through them reach the model's records.
    const auto withoutNulls = [](auto& records) {
        if (records) {
            std::erase(*records, nullptr);
        }
        return records ? *records : std::remove_reference_t<decltype(*records)>();
    };
    for (const auto& task : withoutNulls(m_model.m_taskDailyModels)) {
        // Each bag has the id of its world beside it.
        for (int bag = static_cast<int>(task->rewardSeedBags.size()) - 1; bag >= 0; --bag) {
            if (task->rewardSeedBags[bag]) {
                continue;
            }
            // Going from the back, an erase shifts only bags already checked. Bags a, null, c with
            // world ids 1, 2, 3 become a, c with 1, 3.
            task->rewardSeedBags.erase(task->rewardSeedBags.begin() + bag);
            // The id list may be shorter than the bags, in which case there is no id to remove.
            if (bag < std::ssize(task->seedbagsWorldIDs)) {
                task->seedbagsWorldIDs.erase(task->seedbagsWorldIDs.begin() + bag);
            }
        }
    }
    // A flask of no known kind could not be researched.
    for (const auto& order : m_model.UnFinishedTaskOrderModels_v2) {
        if (order) {
            std::erase_if(order->IngrediantModels,
                          [](const auto& flask) { return !flask || !flask->GetIngrediantConfig(); });
        }
    }

    withoutNulls(m_model.m_socialMessageList);
    withoutNulls(m_model.m_systemMessageList);
    for (const FriendPtr& stranger : withoutNulls(m_model.m_recommendedFriendlList)) {
        std::erase(stranger->friendData.seedPackInfoV2, nullptr);
    }
    withoutNulls(m_model.m_unfinishedSocialSeedPackModels);
    withoutNulls(m_model.m_finishedSocialSeedPackModels);
    if (m_model.m_socialTaskOrderSlotModels) {
        for (int index = 0; index < std::ssize(*m_model.m_socialTaskOrderSlotModels); ++index) {
            auto& slot = (*m_model.m_socialTaskOrderSlotModels)[index];
            if (!slot) {
                slot = std::make_shared<SocialTaskOrderSlotModel>();
                // The slot's index has to match its place in the list, and its time counts from
                // now.
                slot->slotIndex = index;
                slot->CheckPointTime = AppContext::UtcNow();
            }
        }
    }
    if (m_model.UnFinishedFriendOrderModels && m_model.UnFinishedFriendOrderModels->SubOrders) {
        std::erase(*m_model.UnFinishedFriendOrderModels->SubOrders, nullptr);
    }
}

void DataMigrateController::MigrateForTutorialTask() {
    for (const TutorialTaskOrder line : EnumValues<TutorialTaskOrder>()) {
        // Indexing alone is the point here: it adds a missing key with a zero value and leaves
        // existing progress untouched.
        m_model.TutorialLineProgress()[ToString(line)];
    }
    for (const TutorialGuideType type : EnumValues<TutorialGuideType>()) {
        m_model.TutorialTaskProgress()[ToString(type)];
    }
}

void DataMigrateController::MigrateTutorialTask() {
    if (m_model.HasTutorialFinished(TutorialPageMode::Main)) {
        // Plants already accounted for by the main tutorial and by the finished tasks of line One
        // do not count towards the current task. If two tasks are finished that required 3 and 5,
        // counted is 4 + 3 + 5 = 12, and a player with 15 plants has a progress of 3.
        int counted = KINDS_OWNED_AFTER_MAIN_TUTORIAL;
        for (int index = 0; index < m_model.TutorialLineProgress()["One"]; ++index) {
            const auto task = TutorialTaskDatabase::Instance().GetTask(TutorialTaskOrder::One, index);
            counted += task ? task->require : 0;
        }
        m_model.TutorialTaskProgress()["UnlockPlants"] =
            m_model.GetAllPossessedProcessedPlantsCount() - counted;
    }
    if (m_model.Worlds().size() >= 2) {
        m_model.TutorialTaskProgress()["UnlockDustyWorld"] = 1;
    }
}

// The popup is due on the first start after an update, unless the flag is already set. A new
// player, or one starting the same version again, gets the flag, so a later update does not
// trigger the popup for them.
void DataMigrateController::MigrateCompensatedOldUser() {
    if (IsFromOtherVersion()) {
        m_user.IsCompenstatePopupTrigger = !m_model.IsCompensatedOldUser;
    } else {
        m_model.IsCompensatedOldUser = true;
    }
}

void DataMigrateController::MigrateVariationPlantChipsMigratePopupOldUser() {
    if (IsFromOtherVersion()) {
        m_user.IsVariationPlantChipsMigratePopupPopupTrigger =
            !m_model.IsVariationPlantChipsMigratePopupOldUser;
    } else {
        m_model.IsVariationPlantChipsMigratePopupOldUser = true;
    }
}

void DataMigrateController::MigrateSkins() {
    if (!std::exchange(m_model.HasFinishedZavirovavMigrate, true)) {
        if (m_model.is_collectAllCurrencyButton_Possessed) {
            m_model.is_collectAllCurrencyButtonHasProssessed = true;
        }
        // A running free try is ended without a skin, even if the button counts as possessed, so
        // this test must come before the one that grants it.
        if (m_user.IsRunning_CollectAllButtonFreeTryTimer()) {
            m_model.collectAllCurrencyButton_FreeTry_RemainSeconds = 0;
        } else if (m_model.is_collectAllCurrencyButton_Possessed) {
            GrantFirstSkin(SkinsRef::Zeveradu_01, SkinsType::Zeveradu);
        }
    }
    // The exchange comes first in the condition, so the step counts as done even for a player
    // without the button.
    if (!std::exchange(m_model.HasFinishedTreeMigrate, true) && m_model.is_collectPurplegemButton_Possessed) {
        // Adds to whatever the skin already stores and leaves the old counter as it was, so only
        // the flag keeps the gems from being added twice.
        m_model.SkinTypesStoredCurrency()[SkinsType::AmethystTree].Add(
            CurrencyType::Purplegem, m_model.collectPurplegem_storedPurplegem);
        GrantFirstSkin(SkinsRef::AmethystTree_01, SkinsType::AmethystTree);
    }
}

void DataMigrateController::MigratePedometerSelectedData() {
    // A player without an energy model is skipped, yet still counts as migrated.
    if (EnergyModel* energy = m_model.m_EnergyModel.get()) {
        energy->SelectedOption = energy->SyncOptionConverted ? energy->TargetOption : energy->CurrentOption;
        energy->SelectedIndex = -1;
    }
}

void DataMigrateController::MigrateSocialTaskOrder() {
    std::vector<SocialOrderPtr> orders;
    for (const FriendPtr& entry : m_model.FriendsModelList()) {
        // Friends without an entry or an order add a null here, and all nulls are erased together
        // below.
        orders.push_back(entry ? entry->friendData.UnFinishedFriendOrderModels : nullptr);
    }
    orders.push_back(m_model.UnFinishedFriendOrderModels);
    std::erase(orders, nullptr);
    for (const SocialOrderPtr& order : orders) {
        for (const SocialSubOrderPtr& wish : order->AllSubOrders()) {
            if (wish) {
                wish->PlantQuantity = 1;
            }
            if (wish && wish->Price[CurrencyType::Energy] > 0) {
                // The price is generated for one plant, to match the quantity just set. Wishes
                // with no energy price keep theirs. Both values are set, not added to, so running
                // again after an interrupted attempt does not pile up.
                wish->Price = m_user.GenerateSocialTaskOrderDonateEnergy(1);
            }
        }
    }
}

void DataMigrateController::MigrateSocialResident() {
    // Returning early still counts as having run through, so a new player is not picked up by this
    // step on a later start.
    if (IsNewPlayer()) {
        return;
    }
    m_model.isNeedUpdateWithResident = true;
    m_model.needUpdateWithResidentId = 0;
    for (const WorldPtr& world : m_model.Worlds()) {
        if (const WorldConfig* config = world->GetWorldConfig()) {
            // Ends as the highest level among the player's worlds: levels 1, 3, 2 give 3. It stays
            // 0 if no world has a config.
            m_model.needUpdateWithResidentId = std::max(m_model.needUpdateWithResidentId, config->Level);
        }
    }
}

void DataMigrateController::MigrateSocialSystemResident() {
    if (IsNewPlayer()) {
        return;
    }
    for (const ExplorerPtr& explorer :
         m_user.GetFriendSocialSeedPackList(SystemFriendDefines::DefaultNPCGameID)) {
        const ResidentList& residents = m_model.GetSystemFriendModel().Residents();
        // worldOrder counts from 1 and the residents from 0, so order 3 updates index 2. Orders
        // outside the list are skipped.
        if (explorer->worldOrder >= 1 && explorer->worldOrder <= std::ssize(residents)) {
            residents[explorer->worldOrder - 1]->returnTime = explorer->finishTime;
        }
    }
}

// Unlocked exploring settles the tutorial as finished, whatever step was stored. Otherwise only an
// unstarted tutorial moves, from 0 to 1, and a step in between is kept.
void DataMigrateController::MigrateTutorialSteps() {
    if (m_user.CheckUnlockExplore()) {
        m_model.villagerSteps = FINISHED_TUTORIAL_STEP;
        m_model.hasVillagerTutorialFinished = true;
    } else if (m_model.villagerSteps == 0) {
        m_model.villagerSteps = 1;
    }
}

void DataMigrateController::MigrateAdFirstTracking() {
    if (IsNewPlayer()) {
        m_model.NeedTrackFirstAd = true;
    }
}

bool DataMigrateController::IsNewPlayer() const {
    // Stays true through the whole first run of MigrateAll, which stamps the version at its end.
    return m_model.AppVersion.empty();
}

bool DataMigrateController::IsFromOtherVersion() const {
    // Tests for any difference, not for an older version, so going back to an earlier release
    // counts too.
    return !IsNewPlayer() && m_model.AppVersion != Env::VERSION;
}

} // namespace Tavrelo::Game
