#pragma once

#include "engine/core/Params.h"
#include "state/rules/CurrencyPriceModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

class DishChoosePlantItemCellViewModel;
struct PlantConfig;
struct PlantModel;

// The dialogs that many features share, with the rules behind their buttons. Callbacks may be empty. A
// dialog that outlives the player for whom it was opened does nothing.
class AlertController {
public:
    // The rule of every ruby spend: a notice when the rubies are missing, a confirmation from 50 on, and
    // otherwise `spend` at once. `spend` does the paying. Close an open alert first.
    static void SpendRubies(CustomDouble rubies, Action spend, bool internalClose = true);
    static bool CheckShowDetermine(CustomDouble rubies);
    // The amount's text, coloured when the player has fewer rubies.
    static std::string DetectedColor(CustomDouble rubies);
    // Without internalClose the callback must close the alert.
    static void ShowRubyDetermineDailog(Action callback, bool internalClose = true);
    static void ShowRubyNotEnoughDailog();

    // Offers to cover what is missing from a price
    static void ShowSpendRubyToBuyMissingResourcesDailog(const CurrencyPriceModel& missingPrice, Action ok);
    static void ShowRewardVideoToBuyMissingResourceDialog(const CurrencyPriceModel& missingPrice, Action ok);

    // Asks for the unlock price of a locked plant's kind. The callback runs when it is paid outright.
    static void ShowPlantLockedDailog(std::shared_ptr<PlantModel> plant, Action unlocked = {});
    // Pays at once when the player can, else offers rubies or a video. The type is "level_step" or
    // "level_storage".
    static void ShowUpgradeDailog(const CurrencyPriceModel& missingPrice,
                                  const CurrencyPriceModel& upgradePrice, Action ok, Action refresh,
                                  const std::string& type);
    // Plants the chosen copies at once; there is no dialog.
    static void
    ShowDishPlantDailog(const Action& planted,
                        const std::vector<std::shared_ptr<DishChoosePlantItemCellViewModel>>& cards);
    // Opens the book on a kind that is not discovered yet.
    static void ShowUnknownDailog(const PlantConfig& plant);

    // Notices without a close button: they stay until the action closes them.
    static void ShowAlert_SingleActionButtonStyle(std::string title, std::string detail,
                                                  std::string buttonText, Action action,
                                                  int sortingLayer = -1);
    static void ShowAlert_ServerUnderMaintainence(Action action);
};

} // namespace Tavrelo::Game
