/*
 * Builds the villagers' slots and carries out the player's actions on them. A slot goes from Idle
 * to Researching to ReseachingCompleted and back to Idle, and each action tests the status first,
 * so a repeated call changes nothing. Bags, trip time and prices are left to the controller, which
 * must be created before the slots are set up. Actions that can change the number of idle
 * villagers count it again for the views.
 */
#include "worlds/rules/VillagerRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/VillagerController.h"
#include "worlds/rules/VillagerSlotModel.h"
#include "worlds/views/SeedsPackPage.h"

namespace Tavrelo::Game {
namespace {

constexpr int LAST_EARLY_WORLD = 3;
constexpr int TRIP_WEIGHT_TOTAL = 1000;
constexpr int TRIP_STEP_SECONDS = 300;

void DrawTrip(VillagerSlotModel& slot) {
    const int worldOrder = slot.GetVillagerConfig()->level;
    const auto& table = worldOrder <= LAST_EARLY_WORLD ? VillagerConfigDatabase::ingrediantMaps
                                                       : VillagerConfigDatabase::ingrediantMaps_2;
    // Walks down the table, taking off each row's weight until the draw falls inside a row. If the
    // first weights were 300 and 200, a draw of 350 would leave 50 after row 0 and stop in row 1.
    // Weights that add up to less than the total could run past the end, where at() throws.
    int draw = Random::Shared().Range(0, TRIP_WEIGHT_TOTAL);
    size_t row = 0;
    while (draw >= table.at(row).weight) {
        draw -= table[row++].weight;
    }

    const auto& seedBags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    slot.seedBagIngrediantConfigID =
        seedBags.GetSeedBagIngrediantConfigByWorldAndLevel(table[row].seedBagLevel, worldOrder)->configId;
    // The arguments are energy, rubies and purple gems, in that order. The reward is fixed at
    // departure but paid in OpenResearchSeedBag.
    slot.rewardPrice = CurrencyPriceModel(0, table[row].rubies, table[row].purpleGems);
    // The row number ties the tables together, so reordering the rows of a trip table also changes
    // how long its trips last.
    const VillagerTripTime& time = VillagerConfigDatabase::returnTimeRange[row];
    const int seconds = Random::Shared().Range(time.minSeconds, time.maxSeconds);
    // Rounds down to whole five minutes: 4000 seconds become 3900. The result can fall below
    // minSeconds when that is not a multiple of 300.
    slot.NeedSeconds = seconds - seconds % TRIP_STEP_SECONDS;
}

} // namespace

void VillagerRules::CreateVillagerController() {
    m_villagerController = std::make_shared<VillagerController>(User());
}

void VillagerRules::DisposeVillagerController() {
    if (m_villagerController) {
        m_villagerController->Dispose();
    }
}

VillagerController& VillagerRules::GetVillagerController() const {
    // The pointer is null until CreateVillagerController has run, so this must not be called
    // earlier.
    return *m_villagerController;
}

void VillagerRules::CheckThenInitVillagerSlots() {
    // Slots already in the model are kept, with their trips, purchases and prices.
    if (Model().villagerSlotModels.empty()) {
        SetupInitVillagerSlots();
    }
}

// Drops the present slots, with their trips, purchases and trip counts, and makes a new one for
// each configured villager.
void VillagerRules::SetupInitVillagerSlots() {
    Model().villagerSlotModels.clear();
    const int kindCount = User().GetAllPossessedPlantsCount(false);
    for (const VillagerConfig& villager :
         AppContext::Instance().GetVillagerConfigDatabase().VillagerConfigs()) {
        // Takes both the villager's world and enough kinds; either one alone leaves the villager
        // locked.
        const bool isAwake = User().HasWorldWithConfigId(villager.worldConfigId) &&
                             kindCount >= villager.neededUnlockPlantCount;
        auto slot = std::make_shared<VillagerSlotModel>();
        slot->villagerConfigID = villager.configId;
        slot->isOpened = !villager.isNeedPurchaseUnlock;
        slot->unlockPrice = CurrencyPriceModel(villager.unlockPrice[CurrencyType::Energy],
                                               villager.unlockPrice[CurrencyType::Ruby],
                                               villager.unlockPrice[CurrencyType::Purplegem]);
        slot->EnterStatus(isAwake ? VillagersSlotStatus::Idle : VillagersSlotStatus::Lock);
        // Looks the villager up through villagerConfigID, so that must be set by now. No trips are
        // counted yet, so the coefficient adds nothing.
        VillagerController::SetResearchPrices(*slot);
        Model().villagerSlotModels.push_back(std::move(slot));
    }
    Model().ShowEnable_IdleVillager = GetVillagerController().GetVillageStateIdleNum();
    Send(MessageType::Villager_UpdateIdleNumberCount);
}

std::vector<std::shared_ptr<VillagerSlotModel>>
VillagerRules::GetVillagerSlotByWorldID(const std::string& worldConfigId) const {
    std::vector<std::shared_ptr<VillagerSlotModel>> slots;
    for (const auto& slot : Model().villagerSlotModels) {
        const VillagerConfig* villager = slot->GetVillagerConfig();
        if (villager && villager->worldConfigId == worldConfigId) {
            slots.push_back(slot);
        }
    }
    return slots;
}

bool VillagerRules::HasVillagerUnlockByWorldConfig(const std::string& worldConfigId) const {
    return std::ranges::any_of(GetVillagerSlotByWorldID(worldConfigId), [](const auto& slot) {
        // An awake villager whose services are still to be bought does not count as unlocked.
        return slot->slotStatus != VillagersSlotStatus::Lock && slot->isOpened;
    });
}

void VillagerRules::VillagerBeginResearchSeedBag(VillagerSlotModel& slot) {
    if (slot.slotStatus != VillagersSlotStatus::Idle || !slot.isOpened) {
        return;
    }
    DrawTrip(slot);
    slot.EnterStatus(VillagersSlotStatus::Researching);
    // Must come after EnterStatus: the listener is set only if some slot is already Researching.
    GetVillagerController().CheckThenStartResearch();
    Model().ShowEnable_IdleVillager = GetVillagerController().GetVillageStateIdleNum();
    User().SaveUserModel_DB_All();
    Send(MessageType::Villager_BeginResearch);
    Send(MessageType::Villager_UpdateIdleNumberCount);
}

void VillagerRules::VillagerClickBoostTime(VillagerSlotModel& slot, bool free) {
    if (slot.slotStatus != VillagersSlotStatus::Researching) {
        return;
    }
    if (!free) {
        // The price depends on the time left, so it has to be taken before EnterStatus puts
        // activeSeconds back to 0. After that it would be the price of the whole trip.
        User().SpendCurrency(CurrencyType::Ruby, slot.NeedRubyToBoostComplete());
    }
    GetVillagerController().GenerateSeedBag(slot);
    slot.EnterStatus(VillagersSlotStatus::ReseachingCompleted);
    Model().showCHECKOnVillagerIcon = true;
}

void VillagerRules::OpenResearchSeedBag(VillagerSlotModel& slot) {
    if (slot.slotStatus != VillagersSlotStatus::ReseachingCompleted) {
        return;
    }
    VillagerController& villagers = GetVillagerController();
    // Gives a villager that came home without a bag another draw.
    if (!slot.seedBagModel) {
        villagers.GenerateSeedBag(slot);
    }
    // Empties the slot as the bag is taken, so the next trip starts without an old one.
    const std::shared_ptr<SeedBagModel> seedBag = std::exchange(slot.seedBagModel, nullptr);
    slot.EnterStatus(VillagersSlotStatus::Idle);
    // Counted before the price is set, so the next trip's price already includes the one just
    // finished.
    ++slot.researchFinishTime;
    VillagerController::SetResearchPrices(slot);

    User().EarnCurrency(slot.rewardPrice);
    if (seedBag) {
        const std::string& worldId = slot.GetVillagerConfig()->worldConfigId;
        User().OpenSeedbagModel(*seedBag, worldId);
        SeedsPackPage::OpenPackageAlert(seedBag, worldId);
    }

    // This slot is Idle by now, so the mark stays only while another villager waits with a bag.
    if (villagers.GetResearchCompleteCount() == 0) {
        Model().showCHECKOnVillagerIcon = false;
    }
    Model().ShowEnable_IdleVillager = villagers.GetVillageStateIdleNum();
    User().SaveUserModel_DB_All();
    Send(MessageType::Villager_UpdateIdleNumberCount);
    Send(MessageType::Model_GetExploreReward);
}

void VillagerRules::PurchaseVillagerSlot(VillagerSlotModel& slot) {
    // A sleeping villager cannot be bought, and one that is already open returns here before being
    // charged again.
    if (slot.slotStatus != VillagersSlotStatus::Idle || slot.isOpened) {
        return;
    }
    slot.isOpened = true;
    User().SpendCurrency(slot.unlockPrice);
    Model().ShowEnable_IdleVillager = GetVillagerController().GetVillageStateIdleNum();
    Send(MessageType::Villager_UpdateIdleNumberCount);
    Analytics::LogEvent("residents_unlock_with_rubies");
}

} // namespace Tavrelo::Game
