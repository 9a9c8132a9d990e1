/*
 * Takes a skin from the purchase request to the player's model and counts down the limited sales.
 * Skins sold for money go to the purchase controller and are delivered later through
 * BuyIAPSkinsSuccess, while those sold for currency are paid for here, after a confirmation if
 * they cost many rubies. Both ways meet in GrantSkin, which leaves saving to its caller. The
 * countdown works on the player's sale cache and announces each sale that runs out.
 */
#include "store/rules/SkinsSaleRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/SkinShelf.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"
#include "store/rules/SkinsSaleModel.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

namespace {

// A price of exactly 50 rubies is still charged without asking; 51 brings up the confirmation.
constexpr int UNCONFIRMED_SKIN_RUBIES = 50;
constexpr int SECOND_TREE_BONUS_GEMS = 5;

// The two skins that are a whole tree, and not only an addition to one.
bool IsWholeTree(SkinsRef id) {
    return id == SkinsRef::AmethystTree_01 || id == SkinsRef::AmethystTree_07;
}

// The basic dinosaur is on loan during its free try, whose end would take a bought one away too.
bool IsSkinForSale(SkinsRef id) {
    const bool isOnLoan = id == SkinsRef::Zeveradu_01 && Player().IsRunning_CollectAllButtonFreeTryTimer();
    return !isOnLoan && !SkinsController::Instance().IsSkinActivity(id);
}

void AnnounceSkinsChange(SkinsType type) {
    Send(SkinShelf::ChangeMessage(type), {}, &Player());
}

} // namespace

void SkinsSaleRules::BuySkins(SkinsRef id) {
    const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigById(id);
    if (!skin || !IsSkinForSale(id)) {
        return;
    }
    if (skin->saleType == SkinSaleType::IAP) {
        // An IAP skin must have a product in its configuration, as the pointer is used unchecked.
        User().IAPController().BuyProductID(skin->product->productId);
    } else if (!User().AffordSpendCurrency(skin->price)) {
        AlertController::ShowRubyNotEnoughDailog();
    } else if (skin->price[CurrencyType::Ruby] > UNCONFIRMED_SKIN_RUBIES) {
        // The dialog's answer comes later, so the lambda keeps the pointer. It stays valid because
        // the database's list of skins is not changed after it is built.
        AlertController::ShowRubyDetermineDailog(Guard(this, [this, skin] { PayForSkin(*skin); }));
    } else {
        PayForSkin(*skin);
    }
}

void SkinsSaleRules::PayForSkin(const SkinsConfig& skin) {
    // Tested again because the skin may have been acquired, or the free try begun, while the
    // confirmation was open.
    if (!IsSkinForSale(skin.id)) {
        return;
    }
    User().SpendCurrency(skin.price);
    GrantSkin(skin.id, skin.type);
    Analytics::LogEvent("tree_purchase_with_rubies", {{"id", ToString(skin.id)}});
    // Starting discards the progress towards the next yield, so buying Zeveradu_01 keeps that
    // progress and buying another skin begins a new hour.
    if (skin.id != SkinsRef::Zeveradu_01) {
        User().StartSkinsCurrencyGeneratorTimer();
    }
    // One save at the end covers the payment, the skin and the countdown together.
    User().SaveUserModel_DB_All();
}

void SkinsSaleRules::GrantSkin(SkinsRef id, SkinsType type) {
    if (type == SkinsType::Zeveradu) {
        Model().is_collectAllCurrencyButtonHasProssessed = true;
    } else {
        Model().is_collectPurplegemButton_Possessed = true;
    }
    // Saving is off in both calls, so that no half-finished purchase is written before the
    // caller's own save.
    SkinsController::Instance().ActivateSkin(id, type, false);
    SkinsController::Instance().ExchangeequippedSkin(type, id, false);
    AnnounceSkinsChange(type);
}

void SkinsSaleRules::BuyIAPSkinsSuccess(SkinsRef id, SkinsType type) {
    // Must run before GrantSkin, which sets this same flag for a tree; afterwards even a first
    // tree would earn the bonus. A player who already has a tree and receives AmethystTree_07 gets
    // 5 gems, put into the tree's store and not the purse.
    if (Model().is_collectPurplegemButton_Possessed && IsWholeTree(id)) {
        CurrencyPriceModel& stored = Model().SkinTypesStoredCurrency()[SkinsType::AmethystTree];
        stored.Add(CurrencyType::Purplegem, SECOND_TREE_BONUS_GEMS);
    }
    GrantSkin(id, type);
    User().StartSkinsCurrencyGeneratorTimer();
    User().SaveUserModel_DB_All();
}

void SkinsSaleRules::BuyIAPSkinsSuccess(const std::string& productId) {
    if (const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigByIAPProductID(productId)) {
        BuyIAPSkinsSuccess(skin->id, skin->type);
    }
}

void SkinsSaleRules::ProcessIAPSkins(const std::string& productId) {
    SkinsController& skins = SkinsController::Instance();
    const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigByIAPProductID(productId);
    if (skin && skins.IsSkinOnSell(skin->id)) {
        // Not saved here, because the save in the next call covers both changes.
        skins.ActivateSkin(skin->id, skin->type, false);
        skins.ExchangeequippedSkin(skin->type, skin->id, true);
    }
}

// Registering anew starts the countdown's second afresh.
void SkinsSaleRules::ResetSkinsTimer() {
    StopSkinsTimer();
    AppContext::Instance().GetTimerManager().AddListener({this, &SkinsSaleRules::OnSkinsTimeTick}, 1000);
}

void SkinsSaleRules::StopSkinsTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &SkinsSaleRules::OnSkinsTimeTick});
}

void SkinsSaleRules::OnSkinsTimeTick() {
    // A copy of the map, since erasing from the one being walked would break the loop. The entries
    // are shared pointers, so counting down through the copy still changes the player's sales, and
    // an erased sale stays usable for the announcement.
    const auto sales = Model().OnSaleSkins();
    for (const auto& [id, sale] : sales) {
        // Other sales carry a time of zero, so without this test they would be counted down and
        // removed too.
        if (sale->config->saleState != SkinSaleState::Limited) {
            continue;
        }
        // Zero still passes: a sale with 1 second left goes to 0, then to -1, and the third tick
        // removes it.
        if (sale->onSellTime >= TimeSpan()) {
            sale->onSellTime = sale->onSellTime - TimeSpan::FromSeconds(1);
        } else {
            Model().OnSaleSkins().erase(id);
            AnnounceSkinsChange(sale->config->type);
        }
    }
}

bool SkinsSaleRules::IsSkinOffered(const SkinsConfig& skin) const {
    if (skin.type == SkinsType::Zeveradu) {
        return User().CheckUnlockCollectAllCurrencyButton();
    }
    // Until the player has a tree, only AmethystTree_01 and AmethystTree_07 are offered, as the
    // others need one to be added to.
    return User().CheckUnlockCollectPurplegemButton() &&
           (Model().is_collectPurplegemButton_Possessed || IsWholeTree(skin.id));
}

double SkinsSaleRules::GetMinSkinLimitedTime() const {
    std::optional<TimeSpan> shortest;
    for (const auto& [id, sale] : Model().OnSaleSkins()) {
        if (sale->config->saleState == SkinSaleState::Limited && IsSkinOffered(*sale->config) &&
            !SkinsController::Instance().IsSkinActivity(id)) {
            // The first match is compared with itself, which sets the starting value. Sales of
            // 7200 and 900 seconds give 900.
            shortest = std::min(shortest.value_or(sale->onSellTime), sale->onSellTime);
        }
    }
    return shortest ? shortest->TotalSeconds() : -1;
}

} // namespace Tavrelo::Game
