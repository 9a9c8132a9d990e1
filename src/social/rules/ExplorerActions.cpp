/*
 * Takes a wish to send an explorer through its conditions and then its price. The first condition
 * that fails ends it, so their order decides which reason the player is told. Payment comes last:
 * the request leaves at once, or it is handed to the shortfall offer as a callback.
 */
#include "social/rules/ExplorerActions.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "social/rules/SocialDialogs.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/Shortfall.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

void ExplorerActions::SendExplorer(std::shared_ptr<FriendDetailModel> host) {
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(host->CurrentWorldId());
    // A world without a config or a resident ends the attempt without a notice.
    const auto resident = world ? host->FindResident(world->Level) : nullptr;
    if (!resident) {
        return;
    }
    if (!Player().IsFriend(host->userID)) {
        SocialDialogs::ShowNotice("social.visit.alert.needAddFriends");
        return;
    }
    if (const int missingKinds = Player().GetSocialVillagerNeedRemindPlantCount(world->Id);
        missingKinds > 0) {
        AlertController::ShowAlert_SingleActionButtonStyle(
            Tr("social.visit.alert.needUnlockVillager.title"),
            Tr("soical.visit.alert.needUnlockVillager.desc", missingKinds),
            Tr("soical.visit.alert.needUnlockVillager.ok"), &AlertPage::OnCloseClicked);
        return;
    }
    if (!Player().IsFriendVillagerAwake(*resident)) {
        SocialDialogs::ShowNotice("social.visit.alert.residentSleepy");
        return;
    }

    // The resident was found through the world's config, so world cannot be null here.
    ExploreFriendEvent(host, world->Level);
}

void ExplorerActions::ExploreFriendEvent(std::shared_ptr<FriendDetailModel> host, int worldOrder) {
    // Captures the shared pointer by value, so the friend's data lives as long as the shortfall
    // offer holds this callback.
    const auto depart = [host](bool isFree) {
        SocialDialogs::BeginWaiting();
        Player().RequestSocialResident(*host, isFree);
    };
    const CurrencyPriceModel price = Player().GetSocialExplorePrice(worldOrder, host->userID);
    if (Player().AffordSpendCurrency(price)) {
        depart(false);
    } else {
        OfferToCoverShortfall({.missing = Player().GetMissingPrice(price),
                               .price = price,
                               .videoType = AdVideoType::BuyMissingResources_Explore,
                               .placement = "ad_friend_resident_sent",
                               .request = depart});
    }
}

} // namespace Tavrelo::Game
