/*
 * Runs the built-in friend on a repeating timer and makes up the garden seen on a visit. Each tick
 * moves two waits forward: the one before the friend's next order opens, and the one before the
 * friend gives to the player's order. Both are kept in the player's SystemFriendModel, so this
 * class declares no fields. The end of the first wait sends a message with the order; the end of
 * the second sends a donation request, and RestartDonateWait starts that wait afresh. A visit
 * refills the friend's detail record with random plants and skins.
 */
#include "social/rules/SystemFriendController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SocialWait.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

namespace {

// So many plants of the kinds whose order lies in a range.
struct ShownPlants {
    bool isVariation;
    // Both ends are included: 19 to 20 takes the kinds with order 19 and those with order 20.
    int firstOrder;
    int lastOrder;
    int count;
};

// Used whole for each world, so a world gets at most 1 + 2 + 1 + 4 = 8 plants. It gets fewer when
// a range holds too few kinds or no empty place is left.
constexpr ShownPlants SYSTEM_FRIEND_GARDEN[] = {
    {true, 19, 20, 1}, {true, 13, 18, 2}, {true, 1, 12, 1}, {false, 1, 20, 4}};

// Collects the ids of the kinds in range, draws up to the wanted number of them at random and
// gives each its own empty place.
void PlantShownKinds(WorldModel& world, const ShownPlants& shown) {
    std::vector<std::string> kinds;
    for (const PlantConfig* kind :
         AppContext::Instance().GetAllPlantConfigsOfWorld(world.ConfigId, shown.isVariation)) {
        if (kind->Order >= shown.firstOrder && kind->Order <= shown.lastOrder) {
            kinds.push_back(kind->ConfigId);
        }
    }
    for (const std::string& kind : SystemFriendController::GetRandomCountListBySpecial(kinds, shown.count)) {
        const auto plant = std::make_shared<PlantModel>(kind);
        plant->isVariationPlant = shown.isVariation;
        plant->GrowthStage =
            shown.isVariation ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
        // A negative position means that no place was found; the plant is then dropped.
        if (const int position = world.GetRandomEmptyPlantPosition(); position >= 0) {
            world.AddPlantIntoThisWorld(plant, position, false);
        }
    }
}

SkinsRef DrawSkin(SkinsType type) {
    std::vector<SkinsRef> skins;
    for (const SkinsConfig& skin : SkinsConfigDatabase::Instance().skinConfigs()) {
        if (skin.type == type) {
            skins.push_back(skin.id);
        }
    }
    return skins[Random::Shared().Range(0, static_cast<int>(skins.size()))];
}

} // namespace

SystemFriendController::SystemFriendController() {
    // The unlock is checked again at each newly collected plant type, so the friend's record
    // exists from the first such message after social play opens.
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this, &SystemFriendController::GenerateNpcData);
}

// Called for its side effect: Data() makes the record on first use, and later calls keep the one
// that is there.
void SystemFriendController::GenerateNpcData() {
    if (Player().CheckUnlockSocial()) {
        Player().GetUserModel().GetSystemFriendModel().Data();
    }
}

void SystemFriendController::CheckThenStartTimer() {
    StartWaitingTimer();
}

void SystemFriendController::StartWaitingTimer() {
    AppContext::Instance().GetTimerManager().AddListener({this, &SystemFriendController::OnTimedEvent}, 1000);
}

void SystemFriendController::StopWaitingTimer() {
    // The same pair of object and method as in StartWaitingTimer picks out the listener to remove.
    AppContext::Instance().GetTimerManager().RemoveListener({this, &SystemFriendController::OnTimedEvent});
}

void SystemFriendController::OnTimedEvent() {
    SystemFriendModel& model = Player().GetUserModel().GetSystemFriendModel();
    // CountOrderWait calls Data(), which would make the friend's record, so it has to stay behind
    // the unlock check. The donation wait does not touch that record.
    if (Player().CheckUnlockSocial()) {
        CountOrderWait(model);
    }
    CountDonateWait(model);
}

void SystemFriendController::CountOrderWait(SystemFriendModel& model) {
    const SocialOrderPtr order = model.Data()->friendData.UnFinishedFriendOrderModels;
    if (!order || order->OrderType != SocialTaskOrderType::Waiting) {
        return;
    }
    order->CatchUp(SocialTaskOrderType::Normal);
    // An order that was already open has returned above, so Normal here means that it opened on
    // this very tick. The message therefore goes out once for each wait.
    if (order->OrderType == SocialTaskOrderType::Normal) {
        Send(MessageType::View_Social_TaskOrder_SystemFriendNewOrder, {{"TaskOrder", order}});
    }
}

void SystemFriendController::CountDonateWait(SystemFriendModel& model) {
    const SocialOrderPtr& playersOrder = Player().GetUserModel().UnFinishedFriendOrderModels;
    if (!playersOrder || playersOrder->isFinish() || model.IsDonateEnable) {
        return;
    }
    // Adds the real time since the checkpoint, not a fixed step for each tick. With 28800 seconds
    // needed, 28799.5 counted and a checkpoint one second old, the count becomes 28800.5 and the
    // request goes out.
    CountSocialWait(model.ActiveDonateSeconds, model.CheckDonatePointTime);
    if (model.WaitingDonateRemainSeconds() <= 0) {
        AppContext::Instance().RequestSystemDonateUserSocialTaskOrder();
    }
}

void SystemFriendController::GenerateNextSocialOrder(SystemFriendModel& model) {
    // When no order can be made, the friend keeps the current one. An order made here starts with
    // a wait, unlike the first one from SystemFriendModel::Data(), which is opened at once.
    if (const SocialOrderPtr order = Player().GetSocialTaskOrderController().GenerateSocialTaskOrder()) {
        order->StartWaiting();
        model.Data()->friendData.UnFinishedFriendOrderModels = order;
    }
}

void SystemFriendController::DonateUserOrderSuccess(SystemFriendModel& model) {
    model.RestartDonateWait();
}

void SystemFriendController::ResetSystemFriendDonateState() {
    Player().GetUserModel().GetSystemFriendModel().RestartDonateWait();
}

// The same detail record serves each visit and is filled anew; the caller shares it with the
// model.
std::shared_ptr<FriendDetailModel> SystemFriendController::PrepareVisit() {
    const std::shared_ptr<FriendDetailModel> detail =
        Player().GetUserModel().GetSystemFriendModel().FriendWorldDetail();
    detail->SetWorlds(GenerateWorldData());
    detail->SetCurrentWorldId(detail->Worlds().back()->ConfigId);
    detail->is_collectAllCurrencyButton_Possessed = true;
    detail->is_collectPurplegemButton_Possessed = true;
    detail->EquipedZavirovaVkin = DrawSkin(SkinsType::Zeveradu);
    detail->EquipedAmethystTreeSkin = DrawSkin(SkinsType::AmethystTree);
    return detail;
}

std::vector<std::shared_ptr<WorldModel>> SystemFriendController::GenerateWorldData() {
    AppContext& app = AppContext::Instance();
    const std::span configs(app.GetWorldConfigDatabase().GetAllWorldConfigs());
    std::vector<WorldPtr> worlds;
    // 5 + 1 = 6 worlds, as many as the residents that SystemFriendModel::Residents() provides. The
    // span's first() requires at least that many configs.
    for (const WorldConfig& config : configs.first(SystemFriendDefines::DefaultNPCDiscoverWorld + 1)) {
        WorldModel& world = *worlds.emplace_back(std::make_shared<WorldModel>(config.Id));
        for (const ShownPlants& shown : SYSTEM_FRIEND_GARDEN) {
            PlantShownKinds(world, shown);
        }
        // Cleared after the planting, so that the list ends up with exactly the kinds of the query
        // below, whatever the planting put there.
        world.PossessedPlantConfigIds.clear();
        for (const PlantConfig* kind : app.GetAllPlantConfigsOfWorld(config.Id, false)) {
            world.PossessedPlantConfigIds.push_back(kind->ConfigId);
        }
    }
    return worlds;
}

// Shuffles by inserting each id at a random place among those before it, then keeps the front.
// From A, B, C the order may become B, C, A, and a count of 2 returns B, C. No id comes twice
// unless the input repeats it.
std::vector<std::string>
SystemFriendController::GetRandomCountListBySpecial(const std::vector<std::string>& ids, int count) {
    Random random;
    std::vector<std::string> shuffled;
    for (const std::string& id : ids) {
        // The added 1 lets an id land after the last one too; for an empty list the only position
        // is 0.
        shuffled.insert(shuffled.begin() + random.Range(0, static_cast<int>(shuffled.size()) + 1), id);
    }
    // A count above the number of ids returns them all: 3 ids and a count of 4 give 3.
    shuffled.resize(std::min<size_t>(shuffled.size(), count));
    return shuffled;
}

} // namespace Tavrelo::Game
