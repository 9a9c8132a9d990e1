#pragma once

#include "energy/rules/StepSyncWindow.h"
#include "state/rules/CustomDouble.h"
#include "state/rules/UserContextPart.h"

#include <optional>

namespace Tavrelo::Game {

struct EnergyModel;

// Which source the player's steps come from, and reading the steps walked since the last sync from it.
class StepSyncRules : public UserContextPart {
public:
    // A sync that has had no answer for this long gives way to the next one.
    static constexpr double STEP_SYNC_TIMEOUT_SECONDS = 30;
    // The "ErrorType" of a failure of the phone's sensor or of Google Fit.
    static constexpr const char* PEDOMETER_ERROR_TYPE = "Pedometer Async Error.";

    // Choosing a source. SwitchToSync answers false for the source that is current already.
    void AuthDevice(EnergySyncOptions option);
    void AutoAuthPhonePedometerDevice();
    bool SwitchToSync(EnergySyncOptions option);
    void SwitchAuthState(EnergySyncOptions option, EnergySyncOptionAuthState authState);
    void ResetAuthState(EnergyModel& energyModel, bool clearTotalSteps);
    // Offers to sign in again; only Fitbit has such a dialog.
    void ShowAuthDailog(EnergySyncOptions option);
    // Completes a change of source when it is due, and answers the time left until then.
    TimeSpan CheckDeviceOptionCouldBeChanged();

    // Reading. One sync is in flight at a time; one asked for meanwhile follows it.
    void CheckAsyncSteps(bool showAuthTip);
    void SyncSteps();
    // The answer is the message Model_ReceiveCachedSteps.
    void RequestCachedSpecialDaySteps(DateTime date);

    // For the sources: the steps of an authorisation, each with its messages.
    void BeginStepSourceAuth(EnergySyncOptions option);
    void FinishStepSourceAuth(EnergySyncOptions option, bool success);
    void AnnounceStepSource(EnergySyncOptions option);

    // For the sources: the end of a sync. EndStepSync answers false for a window that has been given up,
    // whose answer must be dropped; a good answer to any other is then credited.
    bool EndStepSync(const StepSyncWindow& window);
    void CreditDayTotals(const StepSyncWindow& window, const DayTotals& totals);
    void CreditWalkedSteps(CustomDouble steps, std::optional<DateTime> lastSyncTime = std::nullopt);

private:
    struct SyncInFlight {
        int id;
        DateTime startedAt;
    };

    void CompleteSourceChange(DateTime time);
    bool IsSyncInFlight(DateTime now) const;
    bool CanStartSync(DateTime now) const;
    void ForgetSync();

    std::optional<SyncInFlight> m_syncInFlight;
    // A sync was asked for while another ran.
    bool m_isSyncWanted = false;
};

} // namespace Tavrelo::Game
