/*
 * Keeps the villagers' trips going: wakes sleeping villagers as the number of plant kinds grows,
 * counts trip time on timer events, draws the bag when a trip ends and works out trip prices and
 * chip values. The state lives in the slots of the user's model, which the methods change in
 * place. Waking a villager takes two messages: the first changes the slot and remembers it, the
 * second shows the alert. CheckThenStartResearch sets the timer listener, so it must run after a
 * slot has entered Researching.
 */
#include "worlds/rules/VillagerController.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/Player.h"
#include "tasks/views/TutorialPage.h"
#include "ui/alerts/AlertPage.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/VillagerSlotModel.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {
namespace {

constexpr int TRIP_PRICE_STEP = 100;
constexpr int LAST_ORDER_RECYCLED_FOR_ENERGY = 14;
constexpr int LAST_ORDER = 20;
constexpr int RUBIES_FOR_LAST_ORDER = 2;

// The tutorial relies on one chip of each of the first three super plants.
std::vector<SeedSubBagModel> TutorialBagParts() {
    std::vector<SeedSubBagModel> parts;
    for (const int order : {1, 2, 3}) {
        SeedSubBagModel& part = parts.emplace_back();
        part.type = SeedSubBagType::PlantPatch;
        part.plantPatchOrderIndex = order;
        part.plantPatchQuantity = 1;
    }
    return parts;
}

} // namespace

VillagerController::VillagerController(UserContext& user) : m_user(user) {
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this, &VillagerController::OnNewPlantUnlock);
    Subscribe(MessageType::View_Plant_CollectedNewTypePlant_Closed, this,
              &VillagerController::OnCollectNewPlant);
}

void VillagerController::Dispose() {
    Expire();
}

// The price is the world's start plus its coefficient for each finished trip, held at maxRepeat
// and then rounded down to a whole hundred. With a start of 500, a coefficient of 130 and 3 trips,
// 890 becomes 800. The cap is rounded too: 1950 would give 1900.
void VillagerController::SetResearchPrices(VillagerSlotModel& slot) {
    using Table = VillagerConfigDatabase;
    // The price tables have ten entries and operator[] checks no bounds, so the slot's id must
    // lead to a villager whose level is 1 to 10.
    const int index = slot.GetVillagerConfig()->level - 1;
    const int first = APIManager::IsChinaModify() ? Table::worldConst_china[index] : Table::worldConst[index];
    const int price =
        std::min(first + Table::worldCoefient[index] * slot.researchFinishTime, Table::maxRepeat[index]);
    slot.researchPrice = CurrencyPriceModel(CurrencyType::Energy, price - price % TRIP_PRICE_STEP);
}

// Orders 1 to 14 give energy at their world's rate, 15 to 19 one purple gem a chip and 20 two
// rubies a chip, so 3 chips of order 20 bring 6 rubies. Other orders get the default-built price.
CurrencyPriceModel VillagerController::GetVariationPlantRecyclePrice(const PlantConfig& plantConfig,
                                                                     int quality) {
    CurrencyPriceModel price;
    if (plantConfig.Order < 1 || plantConfig.Order > LAST_ORDER) {
        return price;
    }
    if (plantConfig.Order <= LAST_ORDER_RECYCLED_FOR_ENERGY) {
        const int energyEach = VillagerConfigDatabase::baseRecyclePrices.at(plantConfig.WorldLevel - 1);
        price.Set(CurrencyType::Energy, quality * energyEach);
    } else if (plantConfig.Order < LAST_ORDER) {
        price.Set(CurrencyType::Purplegem, quality);
    } else {
        price.Set(CurrencyType::Ruby, quality * RUBIES_FOR_LAST_ORDER);
    }
    return price;
}

int VillagerController::GetVillageStateIdleNum() const {
    return static_cast<int>(
        std::ranges::count_if(m_user.GetUserModel().villagerSlotModels, [](const auto& slot) {
            // An idle villager whose services are not bought yet cannot be sent out, so it is not
            // counted.
            return slot->slotStatus == VillagersSlotStatus::Idle && slot->isOpened;
        }));
}

int VillagerController::GetResearchCompleteCount() const {
    return static_cast<int>(std::ranges::count(m_user.GetUserModel().villagerSlotModels,
                                               VillagersSlotStatus::ReseachingCompleted,
                                               &VillagerSlotModel::slotStatus));
}

void VillagerController::CheckThenStartResearch() {
    const auto& slots = m_user.GetUserModel().villagerSlotModels;
    if (std::ranges::count(slots, VillagersSlotStatus::Researching, &VillagerSlotModel::slotStatus) == 0) {
        return;
    }
    TimerManager& timer = AppContext::Instance().GetTimerManager();
    timer.ReplaceListener({this, &VillagerController::OnResearchTimedEvent}, -1);
    m_user.AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::VillagerResearch);
}

void VillagerController::OnResearchTimedEvent() {
    const DateTime now = AppContext::UtcNow();
    for (const auto& slot : m_user.GetUserModel().villagerSlotModels) {
        if (slot->slotStatus != VillagersSlotStatus::Researching || slot->seedBagIngrediantConfigID.empty()) {
            continue;
        }
        const double elapsed = (now - slot->CheckPointTime).TotalSeconds();
        // A clock set back counts nothing, and the time already counted waits for it to catch up.
        if (elapsed < 0) {
            continue;
        }
        // Boosts can change how many trip seconds a real second is worth, so the time is summed
        // step by step instead of measured from the start. With 600 needed and 590 counted, a step
        // of 15 gives 605 and ends the trip.
        slot->activeSeconds +=
            m_user.GetConvertedDeltaSecondsWithBoostTimer(elapsed, BoostTimerAffectedFlag::VillagerResearch);
        // Moves on together with the sum; an old checkpoint would make the next event count the
        // same seconds again.
        slot->CheckPointTime = now;
        if (slot->activeSeconds >= slot->NeedSeconds) {
            CompleteResearch(slot);
        }
    }
    m_user.RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::VillagerResearch);
}

void VillagerController::GenerateSeedBag(VillagerSlotModel& slot) {
    // An unknown config id leaves the slot's bag as it was.
    if (const SeedBagIngrediantConfig* config = slot.GetIngrediantConfig()) {
        slot.seedBagModel =
            m_user.GenerateSeedBagForSeedIngrediantModel(*config, slot.GetVillagerConfig()->worldConfigId);
    }
}

void VillagerController::CompleteResearch(const std::shared_ptr<VillagerSlotModel>& slot) {
    UserModel& model = m_user.GetUserModel();
    slot->slotStatus = VillagersSlotStatus::ReseachingCompleted;
    GenerateSeedBag(*slot);
    // Must follow GenerateSeedBag, because the tutorial's fixed parts replace the drawn ones.
    if (slot->seedBagModel && !model.hasVillagerTutorialFinished) {
        slot->seedBagModel->subBags = TutorialBagParts();
    }
    model.showCHECKOnVillagerIcon = true;
    Send(MessageType::Villager_SeedBagResearchCompleted, {{"slot", slot}});
}

void VillagerController::OnNewPlantUnlock() {
    UserModel& model = m_user.GetUserModel();
    // Forgets the villager woken by an earlier kind, so that a kind which wakes nobody brings no
    // alert.
    m_unlockOne = nullptr;
    const int kindCount = m_user.GetAllPossessedPlantsCount(false);
    if (kindCount == UnlockThresholds::PlantCount_ToUnlockExplore) {
        model.HasNotififyUnlockExplore = true;
    }
    for (const auto& slot : model.villagerSlotModels) {
        const VillagerConfig* villager = slot->GetVillagerConfig();
        // Only a locked villager with enough kinds goes on: if it needs 12, then 11 leave it
        // asleep. The null test has to stand before the threshold is read.
        if (slot->slotStatus != VillagersSlotStatus::Lock || !villager ||
            kindCount < villager->neededUnlockPlantCount) {
            continue;
        }
        slot->EnterStatus(VillagersSlotStatus::Idle);
        // When one kind wakes several villagers, the last of them in the list is the one
        // announced.
        m_unlockOne = slot;
        Send(MessageType::Villager_UnlockForIdle, {{"slot", slot}});
        model.ShowEnable_IdleVillager = GetVillageStateIdleNum();
        Send(MessageType::Villager_UpdateIdleNumberCount);
    }
}

void VillagerController::OnCollectNewPlant() {
    if (!m_unlockOne) {
        return;
    }
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigByID(m_unlockOne->GetVillagerConfig()->worldConfigId);
    Params params = AlertPage::MakeParams(Tr("villager.alert.getVillager.title"),
                                          Tr("villager.alert.getVillager.desc", world->WorldName()),
                                          AlertPage::ButtonStyle::Single);
    // With the close button hidden, the alert's own button is the one offered, and it leads on to
    // the tutorial.
    params.Add("CloseButtonStyle", AlertPage::CloseButtonStyle::Hide);
    params.Add("LeftText", Tr("villager.alert.getVillager.ok"));
    params.Add("LeftAction", [] {
        AlertPage::OnCloseClicked();
        TutorialPage::OpenTutorial(TutorialPageMode::Villager);
    });
    AlertPage::Open(std::move(params));
}

} // namespace Tavrelo::Game
