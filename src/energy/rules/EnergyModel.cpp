/*
 * Keeps the record of the step sources: whether each is authorised and how many steps it has
 * credited. The constructor marks the readable sources as not authorised, and the field table ties
 * members to names. The day record methods pick the counter that belongs to a source, so that
 * callers need not know which member holds it.
 */
#include "energy/rules/EnergyModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

EnergyModel::EnergyModel() {
    ResetAuthStates();
}

void EnergyModel::ResetAuthStates() {
    // Writes only the readable sources; an entry that a save holds for another source stays as it
    // is.
    for (const EnergySyncOptions option : SurpportedStepCellectionDevices) {
        EnergySyncOptionsStateus[option] = EnergySyncOptionAuthState::NotAuthed;
    }
}

const FieldTable<EnergyModel>& EnergyModel::Fields() {
    static const FieldTable<EnergyModel> fields{
        {"EnergySyncOptionsStateus", &EnergyModel::EnergySyncOptionsStateus},
        {"LastOption", &EnergyModel::LastOption},
        {"CurrentOption", &EnergyModel::CurrentOption},
        {"TargetOption", &EnergyModel::TargetOption},
        {"SelectedIndex", &EnergyModel::SelectedIndex},
        {"SelectedOption", &EnergyModel::SelectedOption},
        {"TotalSteps", &EnergyModel::TotalSteps},
        {"StepsCollectionLevel", &EnergyModel::StepsCollectionLevel},
        {"RecordsSteps", &EnergyModel::RecordsSteps},
        {"RecordsStepsAndroid", &EnergyModel::RecordsStepsAndroid},
        {"RecordsAppleWatch", &EnergyModel::RecordsAppleWatch},
        {"RecordsGoogleFit", &EnergyModel::RecordsGoogleFit},
        {"LastSyncDate", &EnergyModel::LastSyncDate},
        {"SyncOptionConverted", &EnergyModel::SyncOptionConverted},
        {"LastOptionConvertedTagTime", &EnergyModel::LastOptionConvertedTagTime},
        {"hasChangedDeviceAuthBefore", &EnergyModel::hasChangedDeviceAuthBefore},
        {"RecordsByDay", &EnergyModel::RecordsByDay},
    };
    return fields;
}

EnergySyncOptionAuthState EnergyModel::GetAuthState(EnergySyncOptions option) const {
    // A source without an entry counts as not authorised.
    return EnergySyncOptionsStateus.ValueOr(option, EnergySyncOptionAuthState::NotAuthed);
}

int* EnergyModel::FindDayRecord(EnergySyncOptions option) {
    switch (option) {
    case EnergySyncOptions::Phone:
        return &RecordsStepsAndroid;
    case EnergySyncOptions::GoogleFit:
        return &RecordsGoogleFit;
    case EnergySyncOptions::Fitbit:
        return &RecordsSteps;
    // Apple Watch ends here too, although it has a counter, so callers must check for null.
    default:
        return nullptr;
    }
}

void EnergyModel::ForgetDayRecords(EnergySyncOptions option) {
    if (int* record = FindDayRecord(option)) {
        *record = 0;
    }
    // Runs for sources without a counter as well. LastSyncDate stays, since all the sources share
    // it.
    RecordsByDay.erase(option);
}

} // namespace Tavrelo::Game
