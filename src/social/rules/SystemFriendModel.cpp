/*
 * Keeps the built-in friend's record: the entry for lists, the detail for visits, the residents
 * and the wait before the next donation. Both profiles are made on first use, and their fixed
 * parts are written again at each access, so the values in SystemFriendDefines win over saved
 * ones. Both take their residents from the same member. AfterRead tidies a loaded record, while
 * SystemFriendController moves the donation wait forward and restarts it here.
 */
#include "social/rules/SystemFriendModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/FriendModel.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// Works for both profile types, the friend's list data and the visit detail, because they share
// these field names.
template <typename Profile>
void DescribeSystemFriend(Profile& profile) {
    profile.userLevel = SystemFriendDefines::DefaultNPCLevel;
    profile.userName = SystemFriendDefines::DefaultNPCUserName;
    profile.userProfileImage = SystemFriendDefines::DefualtProfileImage;
    profile.discoveredPlantsCount = SystemFriendDefines::DefaultNPCDiscoverPlant;
    profile.unlockedWorldsCount = SystemFriendDefines::DefaultNPCDiscoverWorld;
    profile.variationCollectCount = SystemFriendDefines::DefaultVariationCollectCount;
}

} // namespace

const FieldTable<SystemFriendModel>& SystemFriendModel::Fields() {
    static const FieldTable<SystemFriendModel> fields{
        {"m_systemNPCData", &SystemFriendModel::m_systemNPCData},
        {"m_friendWorldDetail", &SystemFriendModel::m_friendWorldDetail},
        {"seedPackInfoVersion2", &SystemFriendModel::seedPackInfoVersion2},
        {"ActiveDonateSeconds", &SystemFriendModel::ActiveDonateSeconds},
        {"CheckDonatePointTime", &SystemFriendModel::CheckDonatePointTime},
        {"WaitingDonateNeedSeconds", &SystemFriendModel::WaitingDonateNeedSeconds},
        {"IsDonateEnable", &SystemFriendModel::IsDonateEnable},
    };
    return fields;
}

const std::shared_ptr<FriendModel>& SystemFriendModel::Data() {
    if (!m_systemNPCData) {
        const SocialOrderPtr order = Player().GetSocialTaskOrderController().GenerateSocialTaskOrder();
        // Without an order the friend is still made, just with nothing to ask for.
        if (order) {
            order->OpenAtOnce();
        }
        m_systemNPCData = std::make_shared<FriendModel>();
        m_systemNPCData->userID = SystemFriendDefines::DefaultNPCGameID;
        m_systemNPCData->friendData.UnFinishedFriendOrderModels = order;
    }
    DescribeSystemFriend(m_systemNPCData->friendData);
    m_systemNPCData->friendData.seedPackInfoV2 = Residents();
    return m_systemNPCData;
}

const std::shared_ptr<FriendDetailModel>& SystemFriendModel::FriendWorldDetail() {
    if (!m_friendWorldDetail) {
        m_friendWorldDetail = std::make_shared<FriendDetailModel>();
        m_friendWorldDetail->userID = SystemFriendDefines::DefaultNPCGameID;
    }
    DescribeSystemFriend(*m_friendWorldDetail);
    m_friendWorldDetail->seedPackInfoV2 = Residents();
    return m_friendWorldDetail;
}

const ResidentList& SystemFriendModel::Residents() {
    // Only tops the list up, to 5 + 1 = 6: a saved list of 4 gains 2 awake residents, and one of 6
    // or more stays as it is.
    while (std::ssize(seedPackInfoVersion2) < SystemFriendDefines::DefaultNPCDiscoverWorld + 1) {
        seedPackInfoVersion2.push_back(std::make_shared<FriendSeedPackModel>());
        seedPackInfoVersion2.back()->status = FriendSeedPackModel::AwakeStatus;
    }
    return seedPackInfoVersion2;
}

void SystemFriendModel::AfterRead() {
    IsDonateEnable = false;
    const SocialOrderPtr order =
        m_systemNPCData ? m_systemNPCData->friendData.UnFinishedFriendOrderModels : nullptr;
    if (order && order->SubOrders) {
        // MirageSocialOrderTask reads each sub-order through its pointer without a check, so the
        // nulls have to go first.
        std::erase(*order->SubOrders, nullptr);
    }
}

// 28800 seconds needed and 30000 counted give 0.
double SystemFriendModel::WaitingDonateRemainSeconds() const {
    return std::max(WaitingDonateNeedSeconds - ActiveDonateSeconds, 0.0);
}

void SystemFriendModel::RestartDonateWait() {
    ActiveDonateSeconds = 0;
    IsDonateEnable = false;
    // Has to move along with the zeroed count: the time since an old checkpoint would be added at
    // the next tick and cut the new wait of 28800 seconds, or 8 hours, short.
    CheckDonatePointTime = AppContext::UtcNow();
    WaitingDonateNeedSeconds = SystemFriendDefines::DefaultTimeDonateableSeconds;
}

void SystemFriendModel::MirageSocialOrderTask() {
    // Reads the members directly, since Data() would make a friend and an order where the save has
    // none.
    if (!m_systemNPCData || !m_systemNPCData->friendData.UnFinishedFriendOrderModels) {
        return;
    }
    for (const SocialSubOrderPtr& subOrder :
         m_systemNPCData->friendData.UnFinishedFriendOrderModels->AllSubOrders()) {
        // A sub-order that pays no energy keeps its price; only its quantity is set.
        if (subOrder->Price[CurrencyType::Energy] > 0) {
            subOrder->Price = Player().GenerateSocialTaskOrderDonateEnergy(1);
        }
        subOrder->PlantQuantity = SocialTaskOrderDefines::SubOrderQuantity;
    }
}

} // namespace Tavrelo::Game
