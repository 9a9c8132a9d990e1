/*
 * Keeps scheduled notifications in memory by id and rewrites the whole listing file whenever one
 * is added. The permission lives in the phone memory and outlasts a run, but the schedule does
 * not: Pending reads the map and never the file.
 */
#include "device/Notifications.h"

#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

constexpr const char* NOTIFICATION_PERMISSION = "permission.Notifications";
// Earlier systems show notifications without asking.
constexpr int FIRST_LEVEL_THAT_ASKS = 33;

// Shows nothing: notifications.txt lists what a phone would show, and when.
class DesktopNotifications : public Notifications {
public:
    void RequestPermission(const NotificationPermissionTexts& texts) override {
        // An answer of either kind is final here, so the sheet does not come back after a denial.
        // On Android below level 33 the key stays unset, which Schedule takes as leave to go on.
        if (PhoneMemory().HasKey(NOTIFICATION_PERMISSION) ||
            (IsAndroid() && Settings::Current().systemLevel < FIRST_LEVEL_THAT_ASKS)) {
            return;
        }
        SimulatedSheets::Instance().Show(
            {.title = "Notification permission",
             .lines = {texts.question},
             .outcomes = {{"Allow", [] { PhoneMemory().SetString(NOTIFICATION_PERMISSION, "granted"); },
                           texts.allow},
                          {"Deny", [] { PhoneMemory().SetString(NOTIFICATION_PERMISSION, "denied"); },
                           texts.deny}},
             .heading = texts.title});
    }

    void Schedule(const Notification& notification) override {
        // Only a stored denial blocks; a question not yet answered lets the notification through.
        if (PhoneMemory().GetString(NOTIFICATION_PERMISSION) == "denied") {
            return;
        }
        // A notification with an id already in use replaces the earlier one. Its line is fixed now
        // because the due time counts from this moment; describing every entry again at each
        // rewrite would push the older ones' times forward.
        m_pending[notification.id] = {notification, Describe(notification)};
        std::string listing;
        // The map is ordered by id, so the listing is too, whatever the due times.
        for (const auto& [id, entry] : m_pending) {
            listing += entry.line;
        }
        if (!Files::WriteSettingAside(ListingPath(), listing)) {
            Log::Warning("The list of notifications could not be written");
        }
    }

    void ClearAll() override {
        m_pending.clear();
        // A listing that does not exist is no error here.
        std::filesystem::remove(ListingPath());
    }

    std::vector<Notification> Pending() override {
        std::vector<Notification> notifications;
        for (const auto& [id, entry] : m_pending) {
            notifications.push_back(entry.notification);
        }
        return notifications;
    }

private:
    struct Entry {
        Notification notification;
        std::string line;
    };

    static std::filesystem::path ListingPath() { return DataFolder() / "notifications.txt"; }

    // One line, with tabs between id, due time, repeat and text. A delay of 1500 ms adds 1.5 s to
    // the present time, and a repeat of 90000 ms reads "every 90 s"; a repeat of zero means
    // "once".
    static std::string Describe(const Notification& notification) {
        const DateTime due = Clock::Now().AddSeconds(notification.delayMilliseconds / 1000.0);
        const std::string repeat = notification.repeatMilliseconds == 0
                                       ? "once"
                                       : fmt::format("every {} s", notification.repeatMilliseconds / 1000);
        return fmt::format("{}\t{}\t{}\t{}: {}\n", notification.id, due.ToString(), repeat,
                           notification.title, notification.message);
    }

    std::map<int, Entry> m_pending;
};

} // namespace

std::unique_ptr<Notifications> Notifications::Create() {
    return std::make_unique<DesktopNotifications>();
}

} // namespace Tavrelo::Device
