/*
 * Decides which alert a request needs and puts together the params that its page is opened with.
 * SpendRubies is the gate for spending: it checks the balance, asks for confirmation of large sums
 * and otherwise runs the action at once. An action that spends or buys is tied to the current
 * player before it waits on a dialog, so an answer given after that player has gone does not run
 * it.
 */
#include "ui/alerts/AlertController.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/BuyMissingResourcesAlertPage.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {
namespace {

constexpr int RUBIES_THAT_NEED_CONFIRMING = 50;

// The edition is the one the notice was opened in.
void LeadToMoreRubies(bool isChina) {
    AlertPage::OnCloseClicked();
    if (isChina) {
        Send(MessageType::OpenUI, {{"tag", "ADBarButton"}});
    } else if (UIManager::Instance().HasOpenUI(UIType::SkinStoreCanvas)) {
        Send(MessageType::SkinStore_ChangeSelectorToRuby);
    } else {
        UIManager::Instance().OpenUI(UIType::SkinStoreCanvas);
    }
}

// A button always has an action, even when its caller gave none.
Action OrNothing(Action action) {
    return action ? std::move(action) : [] {};
}

Action ForThisPlayer(Action action) {
    // The empty action is replaced before Guard wraps it, because the wrapper would no longer look
    // empty.
    return Guard(&Player(), OrNothing(std::move(action)));
}

} // namespace

// Takes no rubies itself; that is left to spend. With a balance of 60, a price of 80 leads to the
// notice about missing rubies, 50 asks for confirmation, and 49 runs spend at once.
void AlertController::SpendRubies(CustomDouble rubies, Action spend, bool internalClose) {
    if (!Player().AffordSpendCurrency(CurrencyType::Ruby, rubies)) {
        ShowRubyNotEnoughDailog();
    } else if (CheckShowDetermine(rubies)) {
        ShowRubyDetermineDailog(std::move(spend), internalClose);
    } else {
        spend();
    }
}

bool AlertController::CheckShowDetermine(CustomDouble rubies) {
    // The limit itself already needs confirming.
    return rubies >= RUBIES_THAT_NEED_CONFIRMING;
}

// Gives the plain number when the player can pay it, and the marked form from RichText::Short when
// not.
std::string AlertController::DetectedColor(CustomDouble rubies) {
    return Player().AffordSpendCurrency(CurrencyType::Ruby, rubies) ? rubies.ToString()
                                                                    : RichText::Short(rubies);
}

void AlertController::ShowRubyDetermineDailog(Action callback, bool internalClose) {
    Params params = AlertPage::MakeParams(Tr("alert.ruby.title"), Tr("alert.ruby.submition.desc"),
                                          AlertPage::ButtonStyle::Double);
    params.Add("LeftText", Tr("alert.ruby.notnow"));
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    params.Add("RightText", Tr("alert.ruby.okay"));
    params.Add("RightAction", [confirmed = ForThisPlayer(std::move(callback)), internalClose] {
        // Closed first, so that an alert which the callback opens is not lost. That frees these captures.
        const Action spend = confirmed;
        // With internalClose false the page is left open here, and closing it is up to the
        // callback.
        if (internalClose) {
            AlertPage::OnCloseClicked();
        }
        spend();
    });
    AlertPage::Open(std::move(params));
}

void AlertController::ShowRubyNotEnoughDailog() {
    // Read once and captured by the button, so that the texts and what the button does belong to
    // the same edition.
    const bool isChina = APIManager::IsChinaModify();
    Params params = AlertPage::MakeParams(
        Tr("alert.ruby.title"), Tr(isChina ? "alert.ruby.notenough.desc.step" : "alert.ruby.notenough.desc"),
        AlertPage::ButtonStyle::Single);
    params.Add("LeftText", Tr(isChina ? "alert.ruby.go.step" : "alert.ruby.go"));
    params.Add("LeftAction", [isChina] { LeadToMoreRubies(isChina); });
    AlertPage::Open(std::move(params));
}

void AlertController::ShowSpendRubyToBuyMissingResourcesDailog(const CurrencyPriceModel& missingPrice,
                                                               Action ok) {
    // The missing resources are turned into one ruby price, which the page receives as ready-made
    // text, already marked if the player cannot pay it.
    const CustomDouble rubies = AppContext::GetNeededRubyForMissingPrice(missingPrice);
    BuyMissingResourcesAlertPage::Open(missingPrice, DetectedColor(rubies), ForThisPlayer(std::move(ok)));
}

void AlertController::ShowRewardVideoToBuyMissingResourceDialog(const CurrencyPriceModel& missingPrice,
                                                                Action ok) {
    // An ad ticket changes only the style of the button; the action is stored as "VideoAction"
    // either way.
    Params params =
        AlertPage::MakeParams(Tr("home.alert.spend.ruby"), Tr("home.alert.buy.missing.resources"),
                              Player().HasAdTicket() ? AlertPage::ButtonStyle::Single_AdTicket
                                                     : AlertPage::ButtonStyle::Single_PlayRewardedVideo);
    // The style and its data go together: the missing price is what this style has to show.
    params.Add("SpecialStyle", AlertPage::SpecialStyle::SpendRubyToBuyOtherCurrency);
    params.Add("SpecialStyleData", missingPrice);
    params.Add("VideoAction", ForThisPlayer(std::move(ok)));
    AlertPage::Open(std::move(params));
}

// Plants straight away without opening a dialog. The callback is optional and runs only after the
// planting, so it can rely on that call having been made.
void AlertController::ShowDishPlantDailog(
    const Action& planted, const std::vector<std::shared_ptr<DishChoosePlantItemCellViewModel>>& cards) {
    Player().PlantPlantsToWorldGroundWithViewModel(cards);
    if (planted) {
        planted();
    }
}

// Opens the plant's detail view in the book rather than an alert page.
void AlertController::ShowUnknownDailog(const PlantConfig& plant) {
    UIManager::Instance().OpenUI(
        UIType::BookCanvas, {{"DirectShowDetailView", true}, {"DirectShowPlantConfigId", plant.ConfigId}});
}

void AlertController::ShowAlert_SingleActionButtonStyle(std::string title, std::string detail,
                                                        std::string buttonText, Action action,
                                                        int sortingLayer) {
    Params params =
        AlertPage::MakeParams(std::move(title), std::move(detail), AlertPage::ButtonStyle::Single);
    // With the close button hidden, the single button is the one this alert offers, so it gets an
    // action even if the caller gave none. Unlike the ruby dialogs, that action is not tied to the
    // current player.
    params.Add("CloseButtonStyle", AlertPage::CloseButtonStyle::Hide);
    params.Add("LeftText", std::move(buttonText));
    params.Add("LeftAction", OrNothing(std::move(action)));
    AlertPage::Open(std::move(params), sortingLayer);
}

void AlertController::ShowAlert_ServerUnderMaintainence(Action action) {
    // Passes no sorting layer, so the notice opens on the default one.
    ShowAlert_SingleActionButtonStyle(Tr("alert.connectionerror.title"),
                                      Tr("alert.connectionerror.maintainence.desc"), Tr("alert.ruby.okay"),
                                      std::move(action));
}

} // namespace Tavrelo::Game
