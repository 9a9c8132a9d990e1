/*
 * Links Google Fit as a step source and reads its day totals through the device service. Both the
 * permission request and the query answer later with a JSON message, so the sync window travels
 * along in the callbacks. Each path that still has a player ends the sync, and only then are the
 * totals credited or a refusal reported. The device's answers are read strictly: whatever does not
 * clearly report success counts as a failure.
 */
#include "energy/rules/GoogleFitService.h"

#include "app/rules/AppContext.h"
#include "device/GoogleFit.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/DateTimeUtil.h"
#include "framework/Namespaces.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

Device::GoogleFit& Fit() {
    return Device::Service<Device::GoogleFit>();
}

// None for a failed or malformed answer.
std::optional<DayTotals> ReadFitDays(const Json& answer) {
    if (!answer["success"].BoolOr()) {
        return std::nullopt;
    }
    DayTotals totals;
    for (const auto& [day, text] : answer["steps"].GetMembers()) {
        const int steps = ParseInt(text.StringOr()).value_or(-1);
        // One unreadable or negative count rejects all the days, so a broken answer is never
        // credited in part.
        if (steps < 0) {
            return std::nullopt;
        }
        totals[day] = steps;
    }
    return totals;
}

} // namespace

bool GoogleFitService::HasPermissions() {
    return Fit().HasPermissions();
}

bool GoogleFitService::IsInstalledFitApp() {
    return Fit().IsInstalled("com.google.android.apps.fitness");
}

void GoogleFitService::AuthGoogleFit() {
    // Comes first because the attempt may finish at once, when the permission is already there.
    Player().BeginStepSourceAuth(EnergySyncOptions::GoogleFit);
    if (HasPermissions()) {
        OnAuthGoogleFitFinished(true);
    } else {
        AppContext::Instance().NeedRelanchWhenOpenUrl = true;
        RequestPermissions(&OnAuthGoogleFitFinished);
    }
}

void GoogleFitService::RequestPermissions(GoogleFitRequestPermissionsDelegate callback) {
    // The callback is moved into the lambda, which has to own it until the player has answered.
    Fit().RequestPermissions([callback = std::move(callback)](const std::string& message) {
        OnRequestPermissionsFinished(callback, message);
    });
}

void GoogleFitService::OnRequestPermissionsFinished(const GoogleFitRequestPermissionsDelegate& callback,
                                                    const std::string& message) {
    // The callbacks use the player, who may have left while the request was open; without one, the
    // answer is dropped.
    if (HasPlayer()) {
        // A message that cannot be parsed counts as a refusal.
        callback(Json::TryParse(message).value_or(Json())["success"].BoolOr());
    }
}

void GoogleFitService::OnAuthGoogleFitFinished(bool success) {
    Player().FinishStepSourceAuth(EnergySyncOptions::GoogleFit, success);
}

void GoogleFitService::RequestPermissionThenSyncSteps(const StepSyncWindow& window) {
    if (HasPermissions()) {
        SyncSteps(window);
        return;
    }
    RequestPermissions([window](bool success) {
        if (success) {
            // The sync stays open here, as OnQueryStepsFinished will end it. After a refusal no
            // query follows, so the next branch ends it, and reports the refusal only if
            // EndStepSync returns true.
            SyncSteps(window);
        } else if (Player().EndStepSync(window)) {
            OnAuthGoogleFitFinished(false);
        }
    });
}

void GoogleFitService::SyncSteps(const StepSyncWindow& window) {
    // The start goes back to midnight, because totals are kept by whole days: a window from 14:00
    // would otherwise get only the afternoon as the first day's total. The end keeps its time.
    const auto start = static_cast<std::int64_t>(DateTimeUtil::ToUnixTimestamp(window.start.Date()));
    const auto end = static_cast<std::int64_t>(DateTimeUtil::ToUnixTimestamp(window.end));
    Fit().QuerySteps(start, end,
                     [window](const std::string& message) { OnQueryStepsFinished(window, message); });
}

// A failed query passes in silence: the next sync reads the same window again. Days outside the window
// would be credited a second time.
void GoogleFitService::OnQueryStepsFinished(const StepSyncWindow& window, const std::string& message) {
    // Ends the sync before the message is read, so that a failed query does not leave it open.
    if (!HasPlayer() || !Player().EndStepSync(window)) {
        return;
    }
    if (std::optional<DayTotals> totals = ReadFitDays(Json::TryParse(message).value_or(Json()))) {
        KeepDaysOfWindow(window, *totals);
        Player().CreditDayTotals(window, *totals);
    }
}

} // namespace Tavrelo::Game
