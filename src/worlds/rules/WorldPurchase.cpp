/*
 * Opens the dialogs for buying a world and handles the payment. Accepting the price tries to pay
 * and unlock in one step. If that fails and the world is still locked, the player is offered a way
 * to cover what is missing, and the world is then delivered from there.
 */
#include "worlds/rules/WorldPurchase.h"

#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/Shortfall.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

namespace {

// The price is taken before the unlock, whose full save then holds it: paid after that save, as the
// dialog once did, a world could be kept for free by a game that stops before the next one.
void PayForWorld(const WorldConfig& world, Action success) {
    // Holds its own copy of the id because the offer keeps it beyond this call. It asks the player
    // anew each time, so it notices a world gained meanwhile.
    const auto isLocked = [id = world.Id] { return !Player().HasWorldWithConfigId(id); };
    if (Player().PayThenUnlockWorld(world.Id)) {
        success();
        AlertPage::OnCloseClicked();
        return;
    }
    AlertPage::OnCloseClicked();
    // Payment also fails for a world the player already has, and then there is nothing to offer.
    if (isLocked()) {
        OfferToCoverShortfall({.missing = Player().GetMissingPrice(world.Price),
                               .price = world.Price,
                               .videoType = AdVideoType::BuyMissingResources_World,
                               .placement = "ad_world_unlocked",
                               .deliver =
                                   [id = world.Id, success] {
                                       // UnlockWorld takes no price itself, unlike
                                       // PayThenUnlockWorld above.
                                       Player().UnlockWorld(id);
                                       success();
                                   },
                               .isStillWanted = isLocked,
                               .sparesShortCurrencies = true});
    }
}

} // namespace

void WorldPurchase::ShowUnlockAlert(const WorldConfig& world, Action success) {
    // For a world already owned no dialog opens and the callback does not run.
    if (Player().HasWorldWithConfigId(world.Id)) {
        return;
    }
    Params params = AlertPage::MakeParams(Tr("world.popup.unlock.title"), Tr("world.popup.unlock.desc"),
                                          AlertPage::ButtonStyle::Single_MultiCurrency);
    params.Add("SpecialStyle", AlertPage::SpecialStyle::HomePlantUnlockNotEnoughCurrency);
    params.Add("SpecialStyleData", world.Price);
    params.Add("ShowFreeEnergy", true);
    params.Add("CurrencyModel", world.Price);
    // Captures the address of the config, not a copy, so the config must outlive the dialog; rows
    // of the world table do.
    params.Add("LeftAction", Guard(&Player(), [world = &world, success] { PayForWorld(*world, success); }));
    AlertPage::Open(std::move(params));
}

void WorldPurchase::ShowOutOfReachAlert() {
    AlertController::ShowAlert_SingleActionButtonStyle(Tr("world.popup.unlock.title"), Tr("world.lock.desc"),
                                                       Tr("world.popup.unlock.okay"),
                                                       &AlertPage::OnCloseClicked);
}

} // namespace Tavrelo::Game
