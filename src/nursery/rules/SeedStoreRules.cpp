/*
 * Runs the seed store's free refresh countdown and carries out its purchases. On start, the time
 * since the recorded cycle start is turned into missed cycles and a remaining wait, and a timer
 * then counts that wait down until the next refresh. Purchases go through one gate that checks the
 * balance and may ask for confirmation, then run a completion step that spends the currency and
 * hands over the goods. The countdown and both piece groups live in the player's model, which the
 * store controller also works on.
 */
#include "nursery/rules/SeedStoreRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/LogUtil.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "nursery/rules/PackagestoreController.h"
#include "nursery/rules/PackagestoreSeedsPieceModel.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "nursery/rules/PackstroeProduceModel.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/TinyTipsPage.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/SeedsPackPage.h"

namespace Tavrelo::Game {
namespace {

constexpr double FREE_REFRESH_SECONDS = PackagestoreSeedspieceDatabase::FREE_REFRESH_TIME_IN_HOURS * 3600;
// Both the timer's interval and the amount that each tick takes off. Sharing one constant keeps
// the countdown in step with real time.
constexpr double COUNTDOWN_MILLISECONDS = 1000;
constexpr int RUBIES_THAT_NEED_CONFIRMING = 30;

} // namespace

void SeedStoreRules::RestartPackagestoreFreeFreshTime() {
    // Without a recorded start there is nothing to catch up on, so the first cycle begins now with
    // the full eight hours.
    if (Model().FreeRefreshRecordsTime.IsNever()) {
        ResetPackagestoreFreeFreshTime(false);
    } else {
        CatchUpFreeRefreshes();
    }
    TimerManager& timer = AppContext::Instance().GetTimerManager();
    timer.ReplaceListener({this, &SeedStoreRules::OnPackagestoreTimeTick}, COUNTDOWN_MILLISECONDS);
}

// Every missed cycle moves the counter on, but only the last one's pieces are drawn.
void SeedStoreRules::CatchUpFreeRefreshes() {
    UserModel& model = Model();
    PackagestoreController& store = PackagestoreController::Instance();
    const DateTime now = AppContext::UtcNow().ToLocalTime();
    // In real time: the wall clock of a night that changes to summer time, or of a flight, would end a cycle
    // an hour or a few hours early, or hold it back as long.
    const double elapsed =
        (AppContext::UtcNow() - model.FreeRefreshRecordsTime.ToUniversalTime()).TotalSeconds();
    // The cast drops the unfinished cycle. After 20 hours, 72000 / 28800 gives 2 cycles, and the
    // remainder of 14400 seconds leaves 4 hours to wait. A negative elapsed time gives no cycles
    // above zero, so the loop below is skipped.
    const int cycles = static_cast<int>(elapsed / FREE_REFRESH_SECONDS);
    std::string report = fmt::format("Package store local time now:{}\nPackage store records time:{}\n"
                                     "Package store delta seconds:{}\nPackage store total seconds:{}\n"
                                     "Package store cycal count:{}\n",
                                     now.ToString(), model.FreeRefreshRecordsTime.ToString(), elapsed,
                                     FREE_REFRESH_SECONDS, cycles);

    for (int cycle = 0; cycle < cycles; ++cycle) {
        model.RefreshAdditionalStep += PackagestoreSeedspieceDatabase::FREE_REFRESH_ADDITIONAL_STEP;
        // Checked after each step of 5 instead of once after the loop, so that the choice of
        // tables follows the counter through the same steps as if the game had stayed open.
        store.CheckConfigTypeNeedsChanged();
        // Moves on by whole periods and not to the present, so the part of the current cycle that
        // has already passed still counts at the next start.
        model.FreeRefreshRecordsTime = model.FreeRefreshRecordsTime.AddSeconds(FREE_REFRESH_SECONDS);
    }
    // A clock set back before the cycle began leaves more than one period to wait.
    model.FreeRefreshTime =
        TimeSpan::FromSeconds(FREE_REFRESH_SECONDS - std::fmod(elapsed, FREE_REFRESH_SECONDS));
    if (cycles > 0) {
        // The restart flag keeps the refresh from starting a new cycle, which would overwrite the
        // record and the remaining time worked out above.
        store.RefreshAllPiecesOfSeeds(false, true);
        report +=
            "Package store records time after refresh:" + model.FreeRefreshRecordsTime.ToString() + "\n";
    }
    report += fmt::format("Package store free refresh time:{}", model.FreeRefreshTime.TotalSeconds());
    LogUtil::Log(SectionFlags::PackcageStoreTimer, report);
}

void SeedStoreRules::ResetPackagestoreFreeFreshTime(bool isRefresh) {
    // The remaining time and the start of the cycle are set together, because the ticks use the
    // first and the catch-up after a restart uses the second.
    Model().FreeRefreshTime = TimeSpan::FromSeconds(FREE_REFRESH_SECONDS);
    // Kept as the instant, which a change of zone leaves where it is.
    Model().FreeRefreshRecordsTime = AppContext::UtcNow();
    LogUtil::Log(SectionFlags::PackcageStoreTimer, isRefresh ? "Refresh times cause records is refresh."
                                                             : "Refresh times cause records is default.");
    User().SaveUserModel_DB_All();
}

void SeedStoreRules::OnPackagestoreTimeTick() {
    // The countdown stands still until the player has had the first refresh.
    if (!Model().HasFreshWhenTheFirstTime) {
        return;
    }
    Model().FreeRefreshTime = Model().FreeRefreshTime - TimeSpan::FromMilliseconds(COUNTDOWN_MILLISECONDS);
    if (Model().FreeRefreshTime <= TimeSpan()) {
        // This also starts a new cycle, which lifts the remaining time above zero again. Otherwise
        // the next tick would refresh once more.
        PackagestoreController::Instance().RefreshAllPiecesOfSeeds(false, false);
        Send(MessageType::View_PackageStore_RefreshContens);
    }
}

void SeedStoreRules::PaiedToRefreshStorePieces(bool& hasAsked) {
    const CurrencyPriceModel price(PackagestoreSeedspieceDatabase::PAYED_REFRESH_CURRENCYTYPE,
                                   PackagestoreSeedspieceDatabase::PAYED_REFRESH_PRICE);
    ConfirmThenPurchase(price, hasAsked, [this, price] {
        // Paid before the refresh, so the save that the refresh makes already holds the lower
        // balance.
        User().SpendCurrency(price);
        PackagestoreController::Instance().RefreshAllPiecesOfSeeds(true, false);
        Analytics::LogEvent("shop_refresh_with_rubies");
        Send(MessageType::View_PackageStore_RefreshContens);
    });
}

void SeedStoreRules::BuySeedsPiece(const SeedsPiece& piece, bool& hasAsked) {
    // The super plant may have been completed since the piece was last checked, so the stored flag
    // is brought up to date before it is trusted.
    RefreshPieceBuyableState(*piece);
    if (piece->isBuyable) {
        // The callback holds a shared pointer, so the piece outlives a confirmation that is
        // answered later, even if the store has dropped it by then.
        ConfirmThenPurchase(piece->ChipPrice(), hasAsked,
                            [this, piece] { CompleteSeedsPiecePurchase(*piece); });
    }
}

void SeedStoreRules::CompleteSeedsPiecePurchase(PackagestoreSeedsPieceModel& piece) {
    const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(piece.plantConfigID, true);
    const WorldPtr world = kind ? User().GetWorldModelForId(kind->WorldId) : nullptr;
    // Checked again because time may have passed in the confirmation. Nothing has been spent yet,
    // so leaving here costs the player nothing.
    if (!world || !piece.isBuyable) {
        return;
    }
    User().SpendCurrency(piece.ChipPrice());
    --piece.count;
    const std::vector<SuperplantUpgradeModel> upgrades = User().CollectVariationChips(*world, *kind, 1);
    // Has to follow both the lower count and the collected chip, since either one can end the
    // sale: the last chip is gone, or the chip completed the super plant.
    RefreshPieceBuyableState(piece);
    User().CheckAndOpenSuperplantsCollectionPopup(false);
    if (upgrades.empty()) {
        TinyTipsPage::OpenWithTips(Tr("dish.plantstore.versatile.succeessful"));
    } else {
        UserContext::RunOpenAlertPage(upgrades);
    }
    User().SaveUserModel_DB_All();
    Analytics::LogEvent("shop_purchase_with_rubies");
    Send(MessageType::Model_BuyTheSeedPiece);
}

void SeedStoreRules::BuyVerastileChips(const SeedsPiece& piece, bool& hasAsked) {
    if (!piece->isBuyable) {
        return;
    }
    ConfirmThenPurchase(piece->ChipPrice(), hasAsked, [this, piece] {
        // The piece may have sold out while the confirmation was open, so the check before it is
        // not enough.
        if (!piece->isBuyable) {
            return;
        }
        User().SpendCurrency(piece->ChipPrice());
        User().EearnVersatileChips(piece->versatileType, 1);
        --piece->count;
        RefreshPieceBuyableState(*piece);
        Send(MessageType::Model_BuyTheSeedPiece);
    });
}

void SeedStoreRules::OpenSeedbagInPackstore(bool& isFirstOpen, const PackstroeProduceModel& product) {
    // The view's flag has the opposite sense, so it is inverted on the way in and back again on
    // the way out. It turns false once the player has been asked, even if they decline, and stays
    // as it was when the rubies don't suffice.
    bool hasAsked = !isFirstOpen;
    ConfirmThenPurchase(product.price, hasAsked, [this, product] { CompletePackagePurchase(product); });
    isFirstOpen = !hasAsked;
}

void SeedStoreRules::CompletePackagePurchase(const PackstroeProduceModel& product) {
    AppContext& app = AppContext::Instance();
    const std::string& worldId = app.GetWorldConfigDatabase().GetWorldConfigByOrder(product.worldOrder)->Id;
    const SeedBagIngrediantConfig* config =
        app.GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(
            product.level, product.worldOrder);
    // The same bag is generated, opened for the player and then shown on the page, so the page
    // matches what was received.
    const auto seedBag = User().GenerateSeedBagForSeedIngrediantModel(*config, worldId);
    User().SpendCurrency(product.price);
    User().OpenSeedbagModel(*seedBag, worldId);
    User().SaveUserModel_DB_All();
    Send(MessageType::View_Dish_UpdateTabbedage);
    Send(MessageType::Model_BuySeedPack);
    SeedsPackPage::OpenPackageAlert(seedBag, worldId);
    Analytics::LogEvent("shop_draw_with_rubies", {{"value", product.price[CurrencyType::Ruby].ToString()}});
}

void SeedStoreRules::RefreshPieceBuyableState(PackagestoreSeedsPieceModel& piece) const {
    // Versatile chips belong to no super plant, so their count alone decides. A plant's piece with
    // 3 chips left still goes off sale once its super plant is collected.
    piece.isBuyable =
        piece.count > 0 && (piece.isVersatile || !User().HasCollectedThisSuperPlant(piece.plantConfigID));
}

void SeedStoreRules::RefreshPiecesOfPlant(const std::string& plantConfigId) {
    // The groups are copied, but their pieces are shared pointers, so the changes reach the
    // store's own pieces. A group without a value counts as empty.
    for (const auto& group : {Model().SeedPiecesGroupA, Model().SeedPiecesGroupB}) {
        for (const SeedsPiece& piece : group.value_or(std::vector<SeedsPiece>())) {
            if (piece->plantConfigID == plantConfigId) {
                RefreshPieceBuyableState(*piece);
            }
        }
    }
}

void SeedStoreRules::ConfirmThenPurchase(const CurrencyPriceModel& price, bool& hasAsked,
                                         std::function<void()> complete) {
    if (!AffordOrExplain(price)) {
        return;
    }
    // A price of 29 rubies is completed at once, while 30 asks first. Prices without rubies are
    // never confirmed.
    if (hasAsked || price[CurrencyType::Ruby] < RUBIES_THAT_NEED_CONFIRMING) {
        complete();
        return;
    }
    // Set when the question is put, not when it is answered. The callback below must not capture
    // this reference, because the caller may pass a local variable that is gone by the time of the
    // answer.
    hasAsked = true;
    AlertController::ShowRubyDetermineDailog(Guard(this, [this, price, complete] {
        // The balance may have changed while the question was open.
        if (User().AffordSpendCurrency(price)) {
            complete();
        }
    }));
}

bool SeedStoreRules::AffordOrExplain(const CurrencyPriceModel& price) const {
    if (User().AffordSpendCurrency(price)) {
        return true;
    }
    // The ruby dialog is kept for prices that contain rubies; a shortage of another currency gets
    // a short tip.
    if (price[CurrencyType::Ruby] > 0) {
        AlertController::ShowRubyNotEnoughDailog();
    } else {
        TinyTipsPage::OpenWithTips(Tr("dish.plantstore.notenough"));
    }
    return false;
}

} // namespace Tavrelo::Game
