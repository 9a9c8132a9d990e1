/*
 * Turns a price the player cannot meet into an offer, and carries out the payment once it is
 * accepted. OfferToCoverShortfall picks a video or rubies, and both routes meet in CoverShortfall,
 * where isFree tells that a video has stood in for the rubies. The callbacks hold copies of the
 * Shortfall, since they run after the call that made them.
 */
#include "ui/alerts/Shortfall.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {

namespace {

void PaySparingShortCurrencies(const Shortfall& shortfall, bool isFree) {
    if (!isFree) {
        Player().SpendCurrency(CurrencyType::Ruby,
                               AppContext::GetNeededRubyForMissingPrice(shortfall.missing));
    }
    // Each currency the player is not short of is spent, those the price leaves out at 0, so that every
    // bar hears of it.
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // Short currencies are below zero in missing. With a price of 100 energy and 60 in hand,
        // missing energy is -40, so energy is skipped here and the 60 stay with the player.
        if (shortfall.missing[type] >= 0) {
            Player().SpendCurrency(type, shortfall.price[type]);
        }
    }
}

// The order matters: a need that has passed ends it before anything is paid, and a request
// replaces both payment and delivery. Otherwise deliver comes last, after the price is settled.
void CoverShortfall(const Shortfall& shortfall, bool isFree) {
    if (shortfall.isStillWanted && !shortfall.isStillWanted()) {
        return;
    }
    if (shortfall.request) {
        shortfall.request(isFree);
        return;
    }
    if (shortfall.sparesShortCurrencies) {
        PaySparingShortCurrencies(shortfall, isFree);
    } else {
        Player().ExchangeMissingPriceToRubyThenSpendCurrency(shortfall.missing, shortfall.price, isFree);
    }
    shortfall.deliver();
}

void CoverShortfallByVideo(const Shortfall& shortfall) {
    const auto onReward = [shortfall] {
        // Left open, the offer could be taken again at a price that no longer holds.
        AlertPage::OnCloseClicked();
        CoverShortfall(shortfall, true);
        // The event is logged only for an ad that was not skipped; the shortfall is covered in
        // either case.
        if (!Player().adController()->AdSkipped()) {
            Analytics::LogEvent(shortfall.placement);
        }
    };
    Player().adController()->ShowAd(Guard(&Player(), onReward), shortfall.videoType, shortfall.placement);
}

} // namespace

void OfferToCoverShortfall(const Shortfall& shortfall) {
    const CustomDouble rubies = AppContext::GetNeededRubyForMissingPrice(shortfall.missing);
    if (Player().IsPlayRewardedVideo(rubies, false)) {
        AlertController::ShowRewardVideoToBuyMissingResourceDialog(
            shortfall.missing, [shortfall] { CoverShortfallByVideo(shortfall); });
        return;
    }
    AlertController::ShowSpendRubyToBuyMissingResourcesDailog(shortfall.missing, [shortfall, rubies] {
        AlertPage::OnCloseClicked();
        AlertController::SpendRubies(rubies, [shortfall] { CoverShortfall(shortfall, false); });
    });
}

} // namespace Tavrelo::Game
