/*
 * Decides when the player may be asked for a rating or offered a reward, and records that a prompt
 * was shown. The conditions combine the plant kinds the player owns with the counts, times and
 * versions in AppModel. ShowRateGameAlert writes the values that CanShowRateGameAlert reads next
 * time.
 */
#include "app/rules/AppPrompts.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/AppRoutines.h"
#include "app/rules/Env.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

constexpr int DAYS_BETWEEN_RATING_PROMPTS = 3;
constexpr float PROMOTION_DELAY_SECONDS = 3;

// Gives false without a player, which lets callers use Player() after it in an && chain.
bool PossessesKinds(int count) {
    return HasPlayer() && Player().GetAllPossessedPlantsCount(false) >= count;
}

} // namespace

bool AppPrompts::CanShowRateGameAlert() const {
    if (!HasPlayer()) {
        return false;
    }
    const AppModel& model = AppContext::Instance().appModel();
    // The first prompt depends on the collection alone. Once a showing is counted, only the two
    // tests below can allow another.
    if (model.RateGameAlertShowCount == 0 && PossessesKinds(AppContext::PLANTS_COUNT_CAN_RATING)) {
        return true;
    }
    // A prompt shown 72 hours ago qualifies, one shown 71 hours ago does not. A player whose
    // choice was RateGame is not asked again by this test.
    if (!model.RateGameAlertLastShowTime.IsNever() && model.RateGameOption != RateGameOptions::RateGame &&
        (AppContext::UtcNow() - model.RateGameAlertLastShowTime).Days() >= DAYS_BETWEEN_RATING_PROMPTS) {
        return true;
    }
    // Whoever rated "2.11.8" may be asked in "2.11.9"; an empty version means no rating is
    // recorded, and gives false.
    return !model.RatedGameVersion.empty() && model.RatedGameVersion != Env::VERSION;
}

void AppPrompts::ShowRateGameAlert(int step) {
    AppContext::Instance().AddRelauchFlag(RelauchFlag::Dunsvelle_Swrve_Message);
    UIManager::Instance().OpenUI(UIType::RatingAlertCanvas, AssetSourceType::AssetBundle, "prefab_alert",
                                 "RatingAlertCanvas");
    // Other steps open the same page but leave the count and the waiting time as they are.
    if (step == 1) {
        AppModel& model = AppContext::Instance().appModel();
        ++model.RateGameAlertShowCount;
        model.RateGameAlertLastShowTime = AppContext::UtcNow();
        model.RateGameAlertShowLastVersion = Env::VERSION;
    }
}

bool AppPrompts::CanShowRateGameReward() const {
    // The order matters: PossessesKinds has to rule out a missing player before the model is read.
    return PossessesKinds(AppContext::PLANTS_COUNT_CAN_RATING) && !Player().GetUserModel().IsRated;
}

bool AppPrompts::CanShowLikeUsGameReward() const {
    return PossessesKinds(AppContext::PlantCount_ToShowLikeFacebookAlert) &&
           !Player().GetUserModel().IsLikeUs;
}

void AppPrompts::DelayShowPromoAwardGameAlert() {
    // The action keeps a bare pointer to this object, which must therefore live until the wait
    // ends or the routine is dropped.
    RunOnAppAfter(Seconds(PROMOTION_DELAY_SECONDS), [this] { ShowPromoAwardGameAlert(); });
}

void AppPrompts::ShowPromoAwardGameAlert() {
    AppModel& model = AppContext::Instance().appModel();
    ++model.PromoGameAlertShowCount;
    model.PromoGameAlertLastShowTime = AppContext::UtcNow();
}

void AppPrompts::Dunsvelle_promoAwardEventDelegate(const std::string& eventName,
                                                   const std::string& eventJSON) {
    Log::Info("Promotion event {}: {}", eventName, eventJSON);
    const Json event = Json::TryParse(eventJSON).value_or(Json());
    // Both fields must be strings, though only the address is used; other events are just logged.
    if (event["promoId"].IsString() && event["installUrl"].IsString()) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::Dunsvelle_Swrve_Message);
        AppContext::OpenUrl(event["installUrl"].AsString());
    }
}

} // namespace Tavrelo::Game
