#include "worlds/rules/WorldPurchase.h"

#include "engine/assets/Sprite.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/Shortfall.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

namespace {

void PayForWorld(const WorldConfig& world, Action success) {
    AlertPage::OnCloseClicked();
    const auto isLocked = [id = world.Id] { return !Player().HasWorldWithConfigId(id); };
    if (Player().PayThenUnlockWorld(world.Id)) {
        success();
    } else if (isLocked()) {
        OfferToCoverShortfall({.missing = Player().GetMissingPrice(world.Price),
                               .price = world.Price,
                               .videoType = AdVideoType::BuyMissingResources_World,
                               .placement = "ad_world_unlocked",
                               .deliver =
                                   [id = world.Id, success] {
                                       Player().UnlockWorld(id);
                                       success();
                                   },
                               .isStillWanted = isLocked,
                               .sparesShortCurrencies = true});
    }
}

} // namespace

void WorldPurchase::ShowUnlockAlert(const WorldConfig& world, Action success) {
    if (Player().HasWorldWithConfigId(world.Id)) {
        return;
    }
    Params params = AlertPage::MakeParams(Tr("world.popup.unlock.title"), Tr("world.popup.unlock.desc"),
                                          AlertPage::ButtonStyle::Single_MultiCurrency);
    params.Add("SpecialStyle", AlertPage::SpecialStyle::HomePlantUnlockNotEnoughCurrency);
    params.Add("SpecialStyleData", world.Price);
    params.Add("ShowFreeEnergy", true);
    params.Add("CurrencyModel", world.Price);
    params.Add("Picture",
               Sprite::Load(world.WorldSheetsAssetBundleName() + "/" + world.IconImageName_Large_RGB()));
    params.Add("LeftAction", Guard(&Player(), [world = &world, success] { PayForWorld(*world, success); }));
    AlertPage::Open(std::move(params));
}

void WorldPurchase::ShowOutOfReachAlert() {
    AlertController::ShowAlert_SingleActionButtonStyle(Tr("world.popup.unlock.title"), Tr("world.lock.desc"),
                                                       Tr("world.popup.unlock.okay"),
                                                       &AlertPage::OnCloseClicked);
}

} // namespace Tavrelo::Game
