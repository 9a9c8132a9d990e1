#pragma once

#include "energy/rules/EnergySyncOptions.h"
#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/CustomDouble.h"

#include <map>
#include <string>

namespace Tavrelo::Game {

// The player's steps container, and the state of the sources that fill it.
struct EnergyModel {
    static constexpr const char* DEFAULT_ID = "energy_001";

    OrderedMap<EnergySyncOptions, EnergySyncOptionAuthState> EnergySyncOptionsStateus;
    // The source that last worked, the active one, and the one that a pending change moves to.
    EnergySyncOptions LastOption = EnergySyncOptions::None;
    EnergySyncOptions CurrentOption = EnergySyncOptions::None;
    EnergySyncOptions TargetOption = EnergySyncOptions::None;
    // Only old saves use it.
    int SelectedIndex = -1;
    // Highlighted in the list of sources.
    EnergySyncOptions SelectedOption = EnergySyncOptions::None;

    CustomDouble TotalSteps;
    int StepsCollectionLevel = 1;

    // Day records: how many steps of LastSyncDate's day each source has credited. The first is Fitbit's.
    int RecordsSteps = 0;
    int RecordsStepsAndroid = 0;
    int RecordsAppleWatch = 0;
    int RecordsGoogleFit = 0;
    DateTime LastSyncDate;
    // What each source reported of the days lately read, by "yyyy-MM-dd". A day that a clock set back or a
    // change of time zone comes back to pays only the steps that it has gained since.
    OrderedMap<EnergySyncOptions, std::map<std::string, int>> RecordsByDay;

    // A change of source is pending; it completes at the midnight after the last authorisation.
    bool SyncOptionConverted = false;
    DateTime LastOptionConvertedTagTime;
    bool hasChangedDeviceAuthBefore = false;

    EnergyModel();

    static const FieldTable<EnergyModel>& Fields();
    static std::string Id() { return DEFAULT_ID; }

    EnergySyncOptionAuthState GetAuthState(EnergySyncOptions option) const;
    void ResetAuthStates();
    // Null for a source that does not report day totals.
    int* FindDayRecord(EnergySyncOptions option);
    // Its day record and the days it reported: another source's steps count from nothing.
    void ForgetDayRecords(EnergySyncOptions option);
};

} // namespace Tavrelo::Game
