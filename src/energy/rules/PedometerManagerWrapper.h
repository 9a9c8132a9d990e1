#pragma once

#include "energy/rules/StepSyncWindow.h"
#include "framework/MonoSingleton.h"
#include "state/rules/CustomDouble.h"

#include <functional>
#include <string>

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// The phone's own step sensor as a step source: its permission, its service and its answers.
class PedometerManagerWrapper : public Framework::MonoSingleton<PedometerManagerWrapper> {
public:
    using PedometerRequestPermissionsDelegate = std::function<void(bool granted)>;

    static bool IsStepCountingAvailable() { return true; }

    // Permission. While a request is outstanding, a further one is ignored.
    static bool HasPermission();
    void RequestPermission(PedometerRequestPermissionsDelegate callback);
    void AuthPedometer();

    // Counting
    bool ServiceStarted() const { return mServiceStarted; }
    void StopPedometerService();

    // Reading
    void RequestPermissionThenSyncSteps(const StepSyncWindow& window);
    // Credits steps that need no day record, such as a paired watch's.
    static void HandleQueryPedometerSuccess(CustomDouble steps);
    // The answer is the message Model_ReceiveCachedSteps.
    static void RequireSpecialDaySteps(DateTime day);

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnPermissionGranted(const Framework::Message& message);
    void OnPermissionDenied(const Framework::Message& message);
    Routine CheckPermissionAfterReturn();
    void FinishPermissionRequest(bool granted);
    void OnAuthPedometerFinished(bool success);

    Routine DelayStartService(std::function<void()> action);
    void SyncSteps(const StepSyncWindow& window);
    static void QueryPedometerDataInternal(const StepSyncWindow& window);
    static void OnQueryPedometerDataFinished(const StepSyncWindow& window, const std::string& message);
    static void OnCachedDataReceive(DateTime day, const std::string& message);
    static void HandleQueryPedometerFail(const std::string& errorText);

    PedometerRequestPermissionsDelegate mRequestPermissionCallback;
    // The latest sync to find the permission missing.
    StepSyncWindow m_windowAwaitingPermission;
    bool mServiceStarted = false;
    RoutineHandle m_serviceStart;
    DateTime mLastStopServiceTime;
};

} // namespace Tavrelo::Game
