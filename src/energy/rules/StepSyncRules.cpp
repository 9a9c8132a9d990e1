#include "energy/rules/StepSyncRules.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/FitbitFuncs.h"
#include "energy/rules/GoogleFitService.h"
#include "energy/rules/PedometerManagerWrapper.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scheduler.h"
#include "framework/DateTimeUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialGuideType.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

// A pending change of source completes this close to its midnight, so that the countdown never shows zero.
constexpr TimeSpan CHANGE_LEEWAY{TimeSpan::TICKS_PER_SECOND};

// How far before the last sync's day a clock set back is still read, and its days remembered.
constexpr int DAYS_READ_AGAIN = 31;

struct StepSyncIds {
    int last = 0;
};

bool IsSameLocalDay(DateTime first, DateTime second) {
    return first.ToLocalTime().Date() == second.ToLocalTime().Date();
}

void ClearDayRecords(EnergyModel& energy) {
    energy.RecordsSteps = 0;
    energy.RecordsStepsAndroid = 0;
    energy.RecordsGoogleFit = 0;
}

std::string LocalDay(DateTime time) {
    return DateTimeUtil::ToDayString(time.ToLocalTime());
}

// The day from which the last sync left steps to read: its own, or today for the first.
std::string DayReadFrom(const EnergyModel& energy, const StepSyncWindow& window) {
    return energy.LastSyncDate.IsNever() ? DateTimeUtil::ToDayString(window.end)
                                         : LocalDay(energy.LastSyncDate);
}

// A sensor files steps under the day that the phone's own clock shows, which may lie before the trusted time
// and before the last sync, so the days that the source has reported are read again, back to a limit.
DateTime ReadFrom(const EnergyModel& energy, EnergySyncOptions source, DateTime now, DateTime end) {
    const DateTime from = energy.LastSyncDate.IsNever() ? end.Date() : energy.LastSyncDate.ToLocalTime();
    if (!energy.RecordsByDay.contains(source) || energy.RecordsByDay.at(source).empty()) {
        return from;
    }
    const DateTime limit = from.Date().AddDays(-DAYS_READ_AGAIN);
    return std::max(std::min({from, now.ToLocalTime(), Clock::Now()}), limit);
}

// The steps of a day that the source has reported before. One before the day read from that it has not is
// taken as paid, since its total may hold steps of before the source was chosen, or of a pending change.
int CountedBefore(int record, const std::map<std::string, int>& counted, const std::string& dayReadFrom,
                  const std::string& day, int steps) {
    if (const auto found = counted.find(day); found != counted.end()) {
        return found->second;
    }
    if (day == dayReadFrom) {
        return counted.empty() ? record : 0;
    }
    return day < dayReadFrom ? steps : 0;
}

void ForgetOldDays(const EnergyModel& energy, std::map<std::string, int>& counted) {
    // One more day, for a change of time zone.
    const DateTime oldest = energy.LastSyncDate.ToLocalTime().Date().AddDays(-DAYS_READ_AGAIN - 1);
    counted.erase(counted.begin(), counted.lower_bound(DateTimeUtil::ToDayString(oldest)));
}

// The day records count steps of LastSyncDate's day. Carried into another day they would eat its steps.
// A clock set back never takes it back, or the days since would be read, and paid, once more.
void MoveLastSyncDate(EnergyModel& energy, DateTime time) {
    if (time <= energy.LastSyncDate) {
        return;
    }
    if (!IsSameLocalDay(energy.LastSyncDate, time)) {
        ClearDayRecords(energy);
    }
    energy.LastSyncDate = time;
}

void SendSourceSelected(EnergySyncOptions option) {
    Send(MessageType::View_Energy_SelectedIndexChanged, {{"Option", ToInt(option)}});
}

void SendSourceTaskDone() {
    Send(MessageType::TutorialTask_SyncPhonePedometer,
         {{"Type", ToInt(TutorialGuideType::ConnectPhonesPedometer)}});
}

} // namespace

void StepSyncRules::AuthDevice(EnergySyncOptions option) {
    if (option == EnergySyncOptions::Phone) {
        PedometerManagerWrapper::Instance().AuthPedometer();
        return;
    }
    if (option == EnergySyncOptions::GoogleFit) {
        GoogleFitService::AuthGoogleFit();
    } else if (option == EnergySyncOptions::Fitbit) {
        FitbitFuncs::Instance().AuthAndGetToken();
    }
    PedometerManagerWrapper::Instance().StopPedometerService();
}

void StepSyncRules::AutoAuthPhonePedometerDevice() {
    EnergyModel& energy = Model().GetEnergyModel();
    if (energy.CurrentOption == EnergySyncOptions::None &&
        Model().HasTutorialFinished(TutorialPageMode::Main) &&
        PedometerManagerWrapper::IsStepCountingAvailable() && PedometerManagerWrapper::HasPermission()) {
        AuthDevice(EnergySyncOptions::Phone);
        energy.SelectedOption = EnergySyncOptions::Phone;
        SendSourceTaskDone();
    }
}

bool StepSyncRules::SwitchToSync(EnergySyncOptions option) {
    EnergyModel& energy = Model().GetEnergyModel();
    if (energy.CurrentOption == option) {
        return false;
    }
    energy.CurrentOption = option;
    energy.EnergySyncOptionsStateus[option] = EnergySyncOptionAuthState::NotAuthed;
    ForgetSync();
    return true;
}

void StepSyncRules::SwitchAuthState(EnergySyncOptions option, EnergySyncOptionAuthState authState) {
    EnergyModel& energy = Model().GetEnergyModel();
    if (authState == EnergySyncOptionAuthState::AuthSuccessed) {
        if (!energy.SyncOptionConverted) {
            energy.LastOption = option;
        }
        energy.LastOptionConvertedTagTime = AppContext::UtcNow();
        energy.ResetAuthStates();
    }
    energy.EnergySyncOptionsStateus[option] = authState;
}

void StepSyncRules::ResetAuthState(EnergyModel& energyModel, bool clearTotalSteps) {
    energyModel.ResetAuthStates();
    energyModel.LastOption = EnergySyncOptions::None;
    energyModel.CurrentOption = EnergySyncOptions::None;
    energyModel.TargetOption = EnergySyncOptions::None;
    energyModel.SelectedOption = EnergySyncOptions::None;
    if (clearTotalSteps) {
        energyModel.TotalSteps = 0;
        ClearDayRecords(energyModel);
        energyModel.RecordsByDay.clear();
    }
    MoveLastSyncDate(energyModel, AppContext::UtcNow());
    energyModel.SyncOptionConverted = false;
    energyModel.LastOptionConvertedTagTime = AppContext::UtcNow();
    ForgetSync();
}

void StepSyncRules::ShowAuthDailog(EnergySyncOptions option) {
    if (option != EnergySyncOptions::Fitbit) {
        return;
    }
    Params params = AlertPage::MakeParams(Tr("energy.auth.dailog.title"), Tr("energy.auth.dailog.desc"),
                                          AlertPage::ButtonStyle::Double);
    params.Add("RightText", Tr("energy.auth.dailog.submit"));
    params.Add("RightAction", Guard(this, [this, option] {
                   AuthDevice(option);
                   AlertPage::OnCloseClicked();
               }));
    params.Add("LeftText", Tr("alert.cancel"));
    params.Add("LeftAction", Guard(this, [this] {
                   ResetAuthState(Model().GetEnergyModel(), false);
                   AlertPage::OnCloseClicked();
               }));
    AlertPage::Open(std::move(params));
}

TimeSpan StepSyncRules::CheckDeviceOptionCouldBeChanged() {
    EnergyModel& energy = Model().GetEnergyModel();
    const DateTime now = AppContext::UtcNow();
    if (!std::exchange(energy.hasChangedDeviceAuthBefore, true)) {
        CompleteSourceChange(now);
        return {};
    }
    const DateTime due = energy.LastOptionConvertedTagTime.ToLocalTime().Date().AddDays(1).ToUniversalTime();
    const TimeSpan left = due - now;
    if (left <= CHANGE_LEEWAY) {
        energy.ForgetDayRecords(energy.CurrentOption);
        // The day that is ending belongs to the old source, which may have credited it already.
        CompleteSourceChange(std::max(now, due));
    }
    return left;
}

void StepSyncRules::CompleteSourceChange(DateTime time) {
    EnergyModel& energy = Model().GetEnergyModel();
    MoveLastSyncDate(energy, time);
    energy.SyncOptionConverted = false;
    energy.TargetOption = EnergySyncOptions::None;
    ForgetSync();
    if (time <= AppContext::UtcNow()) {
        SyncSteps();
    } else {
        const auto wait = static_cast<float>(CHANGE_LEEWAY.TotalSeconds());
        Scheduler::After(this, wait, [this] { CheckAsyncSteps(false); });
    }
}

// Steps walked while the steps popup shows wait for the next check, which reads them from the last sync.
void StepSyncRules::CheckAsyncSteps(bool showAuthTip) {
    EnergyModel& energy = Model().GetEnergyModel();
    if (energy.CurrentOption == EnergySyncOptions::None ||
        UIManager::Instance().HasOpenUI(UIType::StepsCollectionCanvas)) {
        return;
    }
    const bool isChanging = energy.SyncOptionConverted;
    const EnergySyncOptions source = isChanging ? energy.TargetOption : energy.CurrentOption;
    const bool isAuthorised = energy.GetAuthState(source) == EnergySyncOptionAuthState::AuthSuccessed;
    if (source == EnergySyncOptions::None) {
        energy.SyncOptionConverted = false;
    } else if (isChanging && isAuthorised) {
        CheckDeviceOptionCouldBeChanged();
    } else if (!isChanging && (isAuthorised || source == EnergySyncOptions::Phone)) {
        SyncSteps();
    } else if (showAuthTip) {
        ShowAuthDailog(source);
    }
}

void StepSyncRules::SyncSteps() {
    EnergyModel& energy = Model().GetEnergyModel();
    const EnergySyncOptions source = energy.CurrentOption;
    const DateTime now = AppContext::UtcNow();
    if (!energy.FindDayRecord(source) ||
        energy.GetAuthState(source) == EnergySyncOptionAuthState::AuthFailed) {
        return;
    }
    if (IsSyncInFlight(now)) {
        m_isSyncWanted = true;
        return;
    }
    if (!CanStartSync(now)) {
        return;
    }
    // With the clock behind the last sync, the window still reaches the last sync's day.
    const DateTime end = std::max(now, energy.LastSyncDate).ToLocalTime();
    const DateTime start = ReadFrom(energy, source, now, end);
    const StepSyncWindow window{++Static<StepSyncIds>().last, source, start, end};
    m_syncInFlight = SyncInFlight{window.id, now};
    m_isSyncWanted = false;

    if (source == EnergySyncOptions::GoogleFit) {
        GoogleFitService::RequestPermissionThenSyncSteps(window);
    } else if (source == EnergySyncOptions::Fitbit) {
        FitbitFuncs::Instance().SyncSteps(window);
    } else {
        PedometerManagerWrapper::Instance().RequestPermissionThenSyncSteps(window);
    }
}

bool StepSyncRules::IsSyncInFlight(DateTime now) const {
    return m_syncInFlight &&
           std::abs((now - m_syncInFlight->startedAt).TotalSeconds()) < STEP_SYNC_TIMEOUT_SECONDS;
}

void StepSyncRules::ForgetSync() {
    m_syncInFlight.reset();
    m_isSyncWanted = false;
}

bool StepSyncRules::CanStartSync(DateTime now) const {
    // After a change of source in the last second of a day, the new source's first day has yet to begin.
    const DateTime lastSync = Model().GetEnergyModel().LastSyncDate;
    return lastSync <= now || lastSync - now > CHANGE_LEEWAY || IsSameLocalDay(lastSync, now);
}

void StepSyncRules::RequestCachedSpecialDaySteps(DateTime date) {
    const EnergyModel& energy = Model().GetEnergyModel();
    const EnergySyncOptions source = energy.SyncOptionConverted ? energy.LastOption : energy.CurrentOption;
    const DateTime day = date.Date().WithKind(DateTimeKind::Local);
    if (source == EnergySyncOptions::Phone) {
        PedometerManagerWrapper::RequireSpecialDaySteps(day);
    } else if (source == EnergySyncOptions::Fitbit) {
        FitbitFuncs::Instance().RequestCachedSteps(day);
    }
}

void StepSyncRules::BeginStepSourceAuth(EnergySyncOptions option) {
    if (SwitchToSync(option)) {
        SendSourceSelected(option);
    }
}

void StepSyncRules::FinishStepSourceAuth(EnergySyncOptions option, bool success) {
    if (!success) {
        SwitchAuthState(option, EnergySyncOptionAuthState::AuthFailed);
        Send(MessageType::Model_CollectedEnergyFromStepsFail, {{"ErrorType", PEDOMETER_ERROR_TYPE}});
        return;
    }
    SwitchToSync(option);
    SwitchAuthState(option, EnergySyncOptionAuthState::AuthSuccessed);
    CheckDeviceOptionCouldBeChanged();
    AnnounceStepSource(option);
}

void StepSyncRules::AnnounceStepSource(EnergySyncOptions option) {
    SendSourceSelected(option);
    Send(MessageType::Model_PedometerStateChanged);
    SendSourceTaskDone();
}

bool StepSyncRules::EndStepSync(const StepSyncWindow& window) {
    if (!m_syncInFlight || m_syncInFlight->id != window.id) {
        return false;
    }
    m_syncInFlight.reset();
    if (std::exchange(m_isSyncWanted, false)) {
        // Steps walked while this sync ran are read as soon as its own have been credited.
        Scheduler::After(this, 0, [this] { CheckAsyncSteps(false); });
    }
    return true;
}

// Each day pays what it has gained since the source last reported it, so that no step is paid twice
// however the clock or the time zone moves.
void StepSyncRules::CreditDayTotals(const StepSyncWindow& window, const DayTotals& totals) {
    EnergyModel& energy = Model().GetEnergyModel();
    int& record = *energy.FindDayRecord(window.source);
    std::map<std::string, int>& counted = energy.RecordsByDay[window.source];
    const std::string dayReadFrom = DayReadFrom(energy, window);
    std::int64_t walked = 0;
    for (const auto& [day, steps] : totals) {
        walked += std::max(0, steps - CountedBefore(record, counted, dayReadFrom, day, steps));
    }
    for (const auto& [day, steps] : totals) {
        counted[day] = steps;
    }
    // An answer that arrives after midnight still speaks of the day on which it was asked for.
    const DateTime readUntil = IsSameLocalDay(window.end, AppContext::UtcNow())
                                   ? AppContext::UtcNow()
                                   : window.end.ToUniversalTime();
    MoveLastSyncDate(energy, readUntil);
    ForgetOldDays(energy, counted);
    const auto lastDay = totals.find(DateTimeUtil::ToDayString(window.end));
    record = lastDay == totals.end() ? 0 : lastDay->second;
    CreditWalkedSteps(static_cast<double>(walked), readUntil);
}

void StepSyncRules::CreditWalkedSteps(CustomDouble steps, std::optional<DateTime> lastSyncTime) {
    EnergyModel& energy = Model().GetEnergyModel();
    User().CollectionSteps(steps, lastSyncTime);
    energy.LastOption = energy.CurrentOption;
    Send(MessageType::Model_CollectedEnergyFromStepsSuccess, {{"StepsCount", steps}});
}

} // namespace Tavrelo::Game
