#pragma once

#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// UserContext's share for the reminders that show while the game is away, and for their switches.
class ReminderRules : public UserContextPart {
public:
    // The ids of the notifications.
    enum class LocalPushType {
        PlantSynthesises = 100010,
        PlantsGrowth = 100020,
        CollectEnergyFromSteps = 100030,
        WorldTaskOrderRefresh = 100100,
        LabResearchComplete = 100200,
        ExploreResearchComplete = 100300,
        PackageStoreRefresh = 100400,
    };

    void ScheduleLocalPushes();
    // Real seconds until that much game time has passed, given the running boost.
    double GetReminderSeconds(double totalReaminSeconds);
    // The same for a timer that stands still that many real seconds first, as one does while the clock is set
    // back behind its checkpoint.
    double GetReminderSeconds(double totalReaminSeconds, double standingSeconds);

    // Gives switches that are newer than the record their first values.
    void FinishWorldOrderLabNotificationFlag();
    // Turns every switch on, once for each player: at once, or a second from now.
    void OnSettingNotificationData();
    void OnPushPermissionAlertFocus();

private:
    void ScheduleLocalPush_AllPlantSynthesisesInWorldsCompleted();
    void ScheduleLocalPush_AllPlantsInWorldsGrowthMaxCompleted();
    void ScheduleLocalPush_WorldTaskOrderRefresh();
    void ScheduleLocalPush_LabResearchComplete();
    void ScheduleLocalPush_ExploreResearchComplete();
    void ScheduleLocalPush_PackageStoreRefresh();
    void ScheduleLocalPush_CollectEnergyFromSteps();
    void RemindAfterSeconds(LocalPushType type, const char* textKey, double seconds);
};

} // namespace Tavrelo::Game
