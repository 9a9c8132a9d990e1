/*
 * Lists the step sources and decides how a pick takes effect: connect at once, return to the last
 * working source, or begin a change that stays pending in the energy model. Authorisation, run
 * through the player, later completes a pending change or leaves it waiting.
 */
#include "energy/rules/StepSourceChoice.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "energy/rules/EnergyModel.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

void ConnectSource(EnergySyncOptions option, const Action& changed) {
    Player().AuthDevice(option);
    changed();
}

// Must come before ConnectSource: a successful auth with SyncOptionConverted unset would overwrite
// LastOption, and the source being left could no longer be told from the new one.
void BeginSourceChange(EnergySyncOptions option) {
    EnergyModel& energy = Player().GetUserModel().GetEnergyModel();
    energy.SyncOptionConverted = true;
    energy.TargetOption = option;
}

void ConfirmSourceChange(EnergySyncOptions option, Action changed) {
    Params params = AlertPage::MakeParams(Tr("energy.collection.popuptitle"), Tr("energy.collection.desc"),
                                          AlertPage::ButtonStyle::Double);
    params.Add("RightText", Tr("home.popup.energy.okay"));
    params.Add("RightAction", Guard(&Player(), [option, changed] {
                   BeginSourceChange(option);
                   ConnectSource(option, changed);
                   AlertPage::OnCloseClicked();
               }));
    params.Add("LeftText", Tr("alert.cancel"));
    // A change that is pending stays so: dropped, it would let its source credit today's steps a second time.
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    AlertPage::Open(std::move(params));
}

} // namespace

std::vector<EnergySyncOptionCellViewModel> StepSourceChoice::List() {
    using enum EnergySyncOptions;
    std::vector<EnergySyncOptionCellViewModel> rows;
    for (const EnergySyncOptions option : {Phone, GoogleFit, Fitbit}) {
        if (option == GoogleFit && APIManager::IsChinaModify()) {
            continue;
        }
        EnergySyncOptionCellViewModel row;
        // Taken from the rows already added, so the shading still alternates when Google Fit is
        // left out.
        row.isOddIndex = rows.size() % 2 == 1;
        row.sync = {option, Player().GetUserModel().GetEnergyModel().GetAuthState(option)};
        row.bottomTip = option == Phone ? Tr("energy.setting.phoneTips.Android") : "";
        rows.push_back(row);
    }
    return rows;
}

void StepSourceChoice::Choose(EnergySyncOptions option, Action changed) {
    EnergyModel& energy = Player().GetUserModel().GetEnergyModel();
    if (energy.CurrentOption == EnergySyncOptions::None) {
        ConnectSource(option, changed);
        Analytics::LogEvent("first_device_connected", {{"device", std::string(ToString(option))}});
    } else if (option == energy.CurrentOption) {
        // A source that already works is left alone, and `changed` does not run.
        if (energy.GetAuthState(option) != EnergySyncOptionAuthState::AuthSuccessed) {
            ConnectSource(option, changed);
        }
    } else if (option == energy.LastOption) {
        // With Fitbit working and a change to the phone pending, picking Fitbit lands here. The
        // reset drops that change but keeps the collected steps and the day records.
        Player().ResetAuthState(energy, false);
        ConnectSource(option, changed);
    } else if (energy.hasChangedDeviceAuthBefore) {
        ConfirmSourceChange(option, std::move(changed));
    } else {
        // CheckDeviceOptionCouldBeChanged sets hasChangedDeviceAuthBefore on its first run and
        // completes the change right then, without the wait for midnight.
        BeginSourceChange(option);
        ConnectSource(option, changed);
    }
}

} // namespace Tavrelo::Game
