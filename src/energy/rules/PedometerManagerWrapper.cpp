/*
 * Connects the phone's step sensor and turns its answers into credited steps. Authorising and
 * syncing both check the permission first and share one slot for the callback of an unanswered
 * request. A sync then starts the sensor service if needed, and on Android asks for the window's
 * days and passes them to the player for crediting. A failed query marks the phone's auth as
 * failed. Reading a single day for display takes a separate path that credits nothing.
 */
#include "energy/rules/PedometerManagerWrapper.h"

#include "app/rules/AppContext.h"
#include "device/Permissions.h"
#include "device/Settings.h"
#include "device/StepSensor.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Json.h"
#include "framework/DateTimeUtil.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

// The sensor's service must rest after a stop, and needs a moment after each step of its start.
constexpr double SERVICE_REST_SECONDS = 5;
constexpr float SERVICE_SETTLE_SECONDS = 1;
constexpr float PERMISSION_RECHECK_SECONDS = 1;
// What the share page shows on a platform with no sensor.
constexpr int STEPS_WITHOUT_SENSOR = 100;

Device::StepSensor& Sensor() {
    return Device::Service<Device::StepSensor>();
}

std::int64_t SensorTime(DateTime time) {
    return static_cast<std::int64_t>(DateTimeUtil::ToUnixTimestamp(time));
}

// None unless the answer lists days, all of them well formed.
std::optional<DayTotals> ReadSensorDays(const Json& answer) {
    // One bad day spoils the whole answer: a missing count reads as -1 and is refused like a
    // negative one, while 0 is valid.
    DayTotals totals;
    for (const Json& day : answer.GetItems()) {
        const int steps = day["steps"].IntOr(-1);
        if (!day["date"].IsString() || steps < 0) {
            return std::nullopt;
        }
        totals[day["date"].AsString()] = steps;
    }
    return totals.empty() ? std::nullopt : std::optional(totals);
}

bool IsAboutStepCounting(const Message& permissionAnswer) {
    return permissionAnswer.Get<int>("permission") == ToInt(Device::Permission::ActivityRecognition);
}

void SendCachedSteps(int steps) {
    Send(MessageType::Model_ReceiveCachedSteps, {{"Steps", steps}});
}

} // namespace

void PedometerManagerWrapper::Init() {
    Subscribe(MessageType::Model_Permission_Denied, this, &PedometerManagerWrapper::OnPermissionDenied);
    Subscribe(MessageType::Model_Permission_Granted, this, &PedometerManagerWrapper::OnPermissionGranted);
}

bool PedometerManagerWrapper::HasPermission() {
    return Sensor().HasPermission();
}

void PedometerManagerWrapper::RequestPermission(PedometerRequestPermissionsDelegate callback) {
    if (!mRequestPermissionCallback) {
        mRequestPermissionCallback = std::move(callback);
        AppContext::Instance().ShowActivityRecognitionPermissionDialog();
    }
}

void PedometerManagerWrapper::OnPermissionGranted(const Message& message) {
    if (IsAboutStepCounting(message)) {
        FinishPermissionRequest(true);
    }
}

void PedometerManagerWrapper::OnPermissionDenied(const Message& message) {
    if (IsAboutStepCounting(message)) {
        FinishPermissionRequest(false);
    }
}

// A permission granted in the system's settings sends no message.
void PedometerManagerWrapper::OnApplicationPause(bool paused) {
    if (!paused && mRequestPermissionCallback) {
        StartRoutine(CheckPermissionAfterReturn());
    }
}

Routine PedometerManagerWrapper::CheckPermissionAfterReturn() {
    co_await Seconds(PERMISSION_RECHECK_SECONDS);
    // A missing permission is not reported as a denial here: the request stays open for a message
    // or the next return to the app.
    if (HasPermission()) {
        FinishPermissionRequest(true);
    }
}

void PedometerManagerWrapper::FinishPermissionRequest(bool granted) {
    // The slot is emptied before the call, so the callback can make a new request, and a grant
    // seen by both message and recheck is reported once.
    if (const auto callback = std::exchange(mRequestPermissionCallback, nullptr)) {
        callback(granted);
    }
}

void PedometerManagerWrapper::AuthPedometer() {
    Player().BeginStepSourceAuth(EnergySyncOptions::Phone);
    if (HasPermission()) {
        OnAuthPedometerFinished(true);
    } else {
        // Drops the callback of an unanswered request, such as a sync's; otherwise
        // RequestPermission would ignore this one and the auth would get no result.
        mRequestPermissionCallback = nullptr;
        RequestPermission(Guard(this, &PedometerManagerWrapper::OnAuthPedometerFinished));
    }
}

void PedometerManagerWrapper::OnAuthPedometerFinished(bool success) {
    if (!HasPlayer()) {
        return;
    }
    Player().FinishStepSourceAuth(EnergySyncOptions::Phone, success);
    // Tested after FinishStepSourceAuth, which can itself start a sync and with it the service.
    // While a change of source is pending, the service is left for a later sync to start.
    if (success && !mServiceStarted && !Player().GetUserModel().GetEnergyModel().SyncOptionConverted) {
        m_serviceStart = StartRoutine(DelayStartService({}));
    }
}

Routine PedometerManagerWrapper::DelayStartService(std::function<void()> action) {
    // Set before the waits, so that a caller arriving during them does not begin a second start.
    mServiceStarted = true;
    const double rested = (AppContext::UtcNow() - mLastStopServiceTime).TotalSeconds();
    // A stop 2 seconds ago leaves 3 to wait. After the clock is set back, a negative rest counts
    // as 0, so the wait stays within 5 seconds.
    if (rested < SERVICE_REST_SECONDS) {
        co_await Seconds(static_cast<float>(SERVICE_REST_SECONDS - std::max(rested, 0.0)));
    }
    Sensor().StartService();
    co_await Seconds(SERVICE_SETTLE_SECONDS);
    Sensor().StartPedometer();
    co_await Seconds(SERVICE_SETTLE_SECONDS);
    if (action) {
        action();
    }
}

void PedometerManagerWrapper::StopPedometerService() {
    if (std::exchange(mServiceStarted, false)) {
        // Ends a start still in its waits, which would otherwise go on to start the sensor after
        // this stop.
        m_serviceStart.Stop();
        Sensor().StopPedometer();
        mLastStopServiceTime = AppContext::UtcNow();
    }
}

void PedometerManagerWrapper::RequestPermissionThenSyncSteps(const StepSyncWindow& window) {
    if (HasPermission()) {
        SyncSteps(window);
        return;
    }
    // Kept in a member because a request made while another sync's is open is ignored; that sync's
    // callback then reads the newest window.
    m_windowAwaitingPermission = window;
    RequestPermission(Guard(this, [this](bool granted) {
        if (granted) {
            SyncSteps(m_windowAwaitingPermission);
        } else if (HasPlayer() && Player().EndStepSync(m_windowAwaitingPermission)) {
            // Reached only if the sync was still in flight, so a late denial for a replaced one
            // leaves the auth state alone.
            OnAuthPedometerFinished(false);
        }
    }));
}

void PedometerManagerWrapper::SyncSteps(const StepSyncWindow& window) {
    if (mServiceStarted) {
        QueryPedometerDataInternal(window);
    } else {
        m_serviceStart = StartRoutine(DelayStartService([window] { QueryPedometerDataInternal(window); }));
    }
}

void PedometerManagerWrapper::QueryPedometerDataInternal(const StepSyncWindow& window) {
    if (Device::IsAndroid()) {
        Sensor().GetActivitiesBetween(
            SensorTime(window.start), SensorTime(window.end),
            [window](const std::string& message) { OnQueryPedometerDataFinished(window, message); });
    }
}

void PedometerManagerWrapper::OnQueryPedometerDataFinished(const StepSyncWindow& window,
                                                           const std::string& message) {
    // Refuses an answer whose window is no longer in flight, and frees the way for the next sync
    // even if this answer is an error.
    if (!HasPlayer() || !Player().EndStepSync(window)) {
        return;
    }
    const Json answer = Json::TryParse(message).value_or(Json());
    if (const Json* error = answer.Find("Error")) {
        HandleQueryPedometerFail(error->StringOr(error->Dump()));
        return;
    }
    std::optional<DayTotals> totals = ReadSensorDays(answer);
    if (!totals) {
        TinyTipsPage::OpenWithTips("Collection steps error with pedometer.");
        HandleQueryPedometerFail("Query Pedometer Fail");
        return;
    }
    // Trimmed first, because CreditDayTotals counts each day it is given. A day last reported at
    // 3000 and now at 4200 adds 1200.
    KeepDaysOfWindow(window, *totals);
    Player().CreditDayTotals(window, *totals);
}

void PedometerManagerWrapper::HandleQueryPedometerSuccess(CustomDouble steps) {
    Player().CreditWalkedSteps(steps);
}

void PedometerManagerWrapper::HandleQueryPedometerFail(const std::string& errorText) {
    // StepSyncRules::SyncSteps skips a source in this state; picking the phone again in the source
    // list runs its auth anew.
    Player().SwitchAuthState(EnergySyncOptions::Phone, EnergySyncOptionAuthState::AuthFailed);
    Send(MessageType::Model_CollectedEnergyFromStepsFail,
         {{"ErrorType", UserContext::PEDOMETER_ERROR_TYPE}, {"ErrorMessage", errorText}});
}

void PedometerManagerWrapper::RequireSpecialDaySteps(DateTime day) {
    if (!Device::IsAndroid()) {
        SendCachedSteps(Device::IsIOS() ? 0 : STEPS_WITHOUT_SENSOR);
        return;
    }
    Sensor().GetActivitiesBetween(SensorTime(day), SensorTime(day.AddDays(1)),
                                  [day](const std::string& message) { OnCachedDataReceive(day, message); });
}

void PedometerManagerWrapper::OnCachedDataReceive(DateTime day, const std::string& message) {
    DayTotals totals = ReadSensorDays(Json::TryParse(message).value_or(Json())).value_or(DayTotals());
    // An unreadable answer or an unlisted day gives 0 through operator[], so a message goes out
    // either way.
    SendCachedSteps(totals[DateTimeUtil::ToDayString(day)]);
}

} // namespace Tavrelo::Game
