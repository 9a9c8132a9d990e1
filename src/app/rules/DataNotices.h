#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Tavrelo::Game {

// Tells the player, once and in their language, what became of their own files: a save that cannot be
// written, and a damaged save that was replaced. Notices wait until home is up and no other alert shows.
class DataNotices : public Object {
public:
    // Seconds between two tries of a save that failed.
    static constexpr double RETRY_SECONDS = 30;

    void Start();

    // What took the place of a damaged copy that was set aside.
    enum class Restoration { NewGarden, CloudCopy, PhoneCopy };

    // The phone's copy was damaged and set aside; the copy saved at that time, or a new garden, took its
    // place.
    void Restored(const Path& file, Restoration restoration, DateTime copyTime = {});

    // Something the player chose lasts only until the game ends, as the file that keeps it cannot be
    // written. Each notice is told once in a run.
    void TellOnce(const std::string& title, const std::string& detail);
    // The same by the texts' keys, put into words when shown: the login may change the language first.
    void TellOnceByKeys(const std::string& titleKey, const std::string& detailKey, const std::string& name);

private:
    // Put into words when shown.
    struct Notice {
        std::function<std::string()> title;
        std::function<std::string()> detail;
    };

    void Update();
    void WatchSaves();
    void ShowWaiting();

    std::deque<Notice> m_waiting;
    std::set<std::string> m_told;
    // The file whose saves the player has been told fail, until one succeeds again.
    std::optional<Path> m_toldOfFailure;
    std::optional<DateTime> m_nextRetry;
};

} // namespace Tavrelo::Game
