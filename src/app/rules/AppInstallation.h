#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

struct AppModel;
class DataNotices;

// AppContext's share for the installation: its record, its identity and the trusted clock.
class AppInstallation {
public:
    AppModel& appModel() const { return *m_AppModel; }
    // A file that cannot be written is logged once, and the player hears once when a choice of theirs
    // will not be kept.
    void SaveAppModel() const;
    // A missing or unreadable file gives a new record. A file that is there but unreadable, or that names the
    // player or the installation by what the game never gives as an id, is damaged: what it damaged starts
    // anew, and wasDamaged is set.
    static AppModel LoadAppModelFromCache(bool* wasDamaged = nullptr);
    static std::filesystem::path appModelFilePath();
    // The player whose database on the phone was written last; empty when there is none. A database that
    // holds no player is passed over.
    static std::string NewestPlayerOnThePhone();
    // A database that is there and can be read, but holds no player: one made for a member whose first save
    // never landed, as when the game was stopped before it. It is as if it had never been made.
    static bool HoldsNoPlayer(const std::string& id);

    const std::string& CurrentUserId() const;
    const std::string& CurrentCountry() const;

    // The last server time plus the uptime since, so setting the phone's clock does not move it. Before the
    // first login, and offline, it is the phone's clock.
    static DateTime UtcNow();
    static DateTime Today() { return UtcNow().Date(); }
    // Whole days since the first login, at least 1 once there has been one.
    int InGameDays() const;
    static double SystemUptime();

    // The id that this server is shown: the phone's own at the first server that the game reached, else one
    // made for this server alone.
    const std::string& deviceUniqueIdentifier();
    const std::string& deviceIdOfPhone();
    // The member that the server that the game talks to last logged this phone in as; empty before the first
    // login there.
    std::string MemberOfThisServer() const;
    void RememberMemberOfThisServer(const std::string& id) const;
    // The player whose file held the garden that this player took up at their last login, as noted then;
    // empty where they went on with their own, or logged in elsewhere since.
    static std::string GardenTakenUpFrom(const std::string& id);
    // The player of that note, whoever the phone names now: a disk too full for the preferences keeps the
    // note of a login before the last.
    static std::string GardenTakenUpBy();
    // Where the preferences cannot take the note of a garden taken up, the app model goes on naming the
    // player whose file the garden came from until they can, so that the next start goes on from that file
    // and not from the older copy of the member that took it up.
    void RememberGardenTakenUp(const std::string& id, const std::string& from) const;
    const std::string& uuid();
    static std::string manufacturer();

protected:
    void LoadAppModel();
    // Once, when home is up, of a file that was damaged as it was loaded.
    void TellOfDamagedAppModel(DataNotices& notices) const;
    // Once the first run's defaults are in the record, which the next start would set as well.
    void NoteChoicesAsKept();

private:
    std::shared_ptr<AppModel> m_AppModel;
    // What the player chose, as the file last kept it; none while the file holds no record.
    mutable std::optional<std::string> m_keptChoices;
    mutable bool m_isFileUnwritable = false;
    // The player whose file holds the garden taken up, while its note is not in the preferences.
    mutable std::string m_unnotedGardenSource;
    bool m_isAppModelDamaged = false;
    std::string m_deviceUniqueIdentifier;
    std::string m_deviceIdOfPhone;
};

} // namespace Tavrelo::Game
