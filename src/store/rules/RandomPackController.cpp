/*
 * Turns game messages into vitality points, shows the pop-up of a random pack when few enough
 * pages are open, and remembers the pack being bought. SetDisplayRandomPack stores an id in
 * m_showPackId, and CheckRandomPackDisplay tries it at once and again on CloseUI. BeginPurchase
 * fills m_pendingPackId and m_pendingTimes, which ClearPendingPurchase empties, for instance after
 * a failure.
 */
#include "store/rules/RandomPackController.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/RandomPackConfig.h"
#include "store/rules/RandomPackDefines.h"
#include "store/rules/RandomPackModel.h"

namespace Tavrelo::Game {

namespace {

// The sources that earn a fixed number of points. The constructor subscribes to each row, so
// another such source needs just a row here. Spent rubies are handled apart because their points
// grow with the amount.
constexpr std::pair<MessageType, float> VITALITY_BY_MESSAGE[] = {
    {MessageType::Model_Synthesis_Plant, RandomPackDefines::VITALITY_SYNTHESIS_PLANT},
    {MessageType::Model_Complete_Order, RandomPackDefines::VITALITY_FINISH_TASK_ORDER},
    {MessageType::Model_Social_TaskOrder_DonateSuccessed, RandomPackDefines::VITALITY_FINISH_SOCIAL_ORDER},
    {MessageType::Model_GetExploreReward, RandomPackDefines::VITALITY_CLAIM_EXPLORE_REWARD},
    {MessageType::Model_Social_GetExploreReward, RandomPackDefines::VITALITY_CLAIM_SOCIAL_EXPLORE_REWARD},
    {MessageType::View_UnlockWorld, RandomPackDefines::VITALITY_UNLOCK_WORLD},
    {MessageType::Model_OpenLabBox, RandomPackDefines::VITALITY_OPEN_LAB_BOX},
    {MessageType::BoostTimer_Start, RandomPackDefines::VITALITY_BOOST_TIME},
    {MessageType::Model_Claim_RewardPack, RandomPackDefines::VITALITY_CLAIM_REWARD_PACK},
};

void EarnVitalityForRubies(const Message& message) {
    // A change without SpendCount, or in another currency, earns nothing.
    if (message.Has("SpendCount") && message.Get<CurrencyType>("CurrencyType") == CurrencyType::Ruby) {
        const CustomDouble points =
            message.Get<CustomDouble>("SpendCount") * RandomPackDefines::VITALITY_SPEND_RUBY;
        Player().EarnRandomPackVitality(static_cast<float>(points));
    }
}

// Null both when the player has no offers at all and when none of them has this id.
std::shared_ptr<RandomPackItemModel> FindOpenOffer(const std::string& packId) {
    const auto& offers = Player().GetUserModel().randomPackModel;
    return offers ? offers->FindChest(packId) : nullptr;
}

} // namespace

RandomPackController::RandomPackController() {
    Subscribe(MessageType::CloseUI, this, &RandomPackController::CheckRandomPackDisplay);
    Subscribe(MessageType::Day_Changed, this, [] { Player().CheckRandomPackRefresh(); });
    Subscribe(MessageType::Model_CurrencyChanged, this, &EarnVitalityForRubies);
    Subscribe(MessageType::Model_IAP_BuyProduct_Fail, this, &RandomPackController::OnPurchaseFailed);
    for (const auto& [message, vitality] : VITALITY_BY_MESSAGE) {
        Subscribe(message, this, [points = vitality] { Player().EarnRandomPackVitality(points); });
    }
}

void RandomPackController::Dispose() {
    // The subscriptions end with their owner.
    Expire();
}

void RandomPackController::SetDisplayRandomPack(const std::string& packId) {
    m_showPackId = packId;
    CheckRandomPackDisplay();
}

void RandomPackController::CheckRandomPackDisplay() {
    if (m_showPackId.empty() || UIManager::Instance().HasOpenMoreThanOnePage()) {
        return;
    }
    // The request is cleared before the page opens, so a check made meanwhile finds nothing to
    // show. It is also dropped if the offer is no longer there.
    const std::string packId = std::exchange(m_showPackId, {});
    if (FindOpenOffer(packId)) {
        UIManager::Instance().OpenUI(UIType::RandomPackAlertCanvas, {{"PackId", packId}});
    }
}

bool RandomPackController::BeginPurchase(const std::string& packId) {
    const std::shared_ptr<RandomPackItemModel> offer = FindOpenOffer(packId);
    // The pointer is tested before the later conditions use it. An offer with exactly 0 seconds
    // left can still be bought.
    if (!offer || !offer->GetConfig() || offer->SecondsLeft(AppContext::UtcNow()) < 0) {
        return false;
    }
    // Set before the message and the call to the store, so that listeners, and a failure reported
    // during that call, find the purchase pending.
    m_pendingPackId = packId;
    m_pendingTimes = offer->times;
    Send(MessageType::Random_Pack_Purchase_Update);
    Player().IAPController().BuyProductID(offer->GetConfig()->productId);
    return true;
}

void RandomPackController::ClearPendingPurchase() {
    m_pendingPackId.clear();
    m_pendingTimes = 0;
}

void RandomPackController::OnPurchaseFailed() {
    // A failure that arrives while no random pack is pending changes nothing here. Otherwise the
    // state is cleared first, so listeners of the update see no purchase under way.
    if (!m_pendingPackId.empty()) {
        ClearPendingPurchase();
        Send(MessageType::Random_Pack_Purchase_Update);
    }
}

} // namespace Tavrelo::Game
