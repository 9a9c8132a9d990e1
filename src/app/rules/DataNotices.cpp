/*
 * Queues notices about the player's files and shows them one at a time. Restored, TellOnce and
 * TellOnceByKeys add to the queue from outside, and WatchSaves adds to it when a save fails.
 * Update runs in the frame loop, first watching the saves and then showing the front notice if the
 * screen is free.
 */
#include "app/rules/DataNotices.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/StyledText.h"
#include "engine/ui/Canvas.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

std::string FailureText(SaveFailureCause cause, const Path& file) {
    switch (cause) {
    case SaveFailureCause::ReadOnly:
        return Tr("alert.savefailed.readonly", file.filename().string());
    case SaveFailureCause::DiskFull:
        return Tr("alert.savefailed.full", file.filename().string());
    default:
        return Tr("alert.savefailed.other", file.filename().string());
    }
}

// A text of the player's language as it is when the notice shows.
std::function<std::string()> Words(std::string key, std::string name = {}, std::string time = {}) {
    // The number of arguments follows from what is filled in: a key alone, a key with a name, or a
    // key with name and time. A time given without a name is ignored.
    return [key = std::move(key), name = std::move(name), time = std::move(time)] {
        return name.empty() ? Tr(key) : time.empty() ? Tr(key, name) : Tr(key, name, time);
    };
}

// For text that is already final; it has the same shape as Words, so a Notice can hold either.
std::function<std::string()> AsSaid(std::string text) {
    return [text = std::move(text)] { return text; };
}

} // namespace

void DataNotices::Start() {
    FrameLoop::Add(FramePhase::Services, this, [this] { Update(); });
}

void DataNotices::Restored(const Path& file, Restoration restoration, DateTime copyTime) {
    const std::string name = file.filename().string();
    // Shown in the phone's time zone. For a new garden the value is not used, so the default
    // copyTime does no harm.
    const std::string time = copyTime.ToLocalTime().ToString("yyyy-MM-dd HH:mm");
    switch (restoration) {
    case Restoration::CloudCopy:
        m_waiting.push_back({Words("alert.restored.title"), Words("alert.restored.cloud", name, time)});
        break;
    case Restoration::PhoneCopy:
        m_waiting.push_back({Words("alert.restored.title"), Words("alert.restored.phone", name, time)});
        break;
    default:
        m_waiting.push_back({Words("alert.restored.new.title"), Words("alert.restored.new", name)});
    }
}

void DataNotices::TellOnce(const std::string& title, const std::string& detail) {
    // The line break keeps the parts apart, so that "ab" with "c" and "a" with "bc" count as
    // different notices. A repeated one fails to insert and is not queued.
    if (m_told.insert(title + "\n" + detail).second) {
        m_waiting.push_back({AsSaid(title), AsSaid(detail)});
    }
}

void DataNotices::TellOnceByKeys(const std::string& titleKey, const std::string& detailKey,
                                 const std::string& name) {
    // The name is part of the identity: the same texts about two files give two notices.
    if (m_told.insert(titleKey + "\n" + detailKey + "\n" + name).second) {
        m_waiting.push_back({Words(titleKey), Words(detailKey, WholePath(name))});
    }
}

void DataNotices::Update() {
    WatchSaves();
    ShowWaiting();
}

// A failing save is tried again from time to time, as the player may free the disk or mend the file.
void DataNotices::WatchSaves() {
    const std::optional<SaveFailure> failing = DBController::Failing();
    if (!failing) {
        // Forgetting the file here means that a later failure of the same file is told again.
        m_toldOfFailure.reset();
        m_nextRetry.reset();
        return;
    }
    const DateTime now = Clock::UtcNow();
    // True for the first failure and when another file starts to fail; the wait for a retry then
    // begins anew.
    if (m_toldOfFailure != failing->file) {
        m_toldOfFailure = failing->file;
        m_waiting.push_back(
            {Words("alert.savefailed.title"), AsSaid(FailureText(failing->cause, failing->file))});
        m_nextRetry = now.AddSeconds(RETRY_SECONDS);
    }
    // Only the signed-in player's own database is saved again here; a failure of another file is
    // told but not retried.
    if (m_nextRetry && now >= *m_nextRetry && HasPlayer() && Player().HasUserModel() &&
        DBController::GetUserDBPath(Player().UserId()) == failing->file) {
        // Moved on before the attempt, so a save that fails again waits its full turn: told at
        // 12:00:00, it is tried at 12:00:30 and, if that fails, at 12:01:00, not on every frame.
        m_nextRetry = now.AddSeconds(RETRY_SECONDS);
        Log::Catching([] { Player().SaveUserModel_DB_All(); }, "Saving again");
    }
}

void DataNotices::ShowWaiting() {
    const Framework::UIManager& pages = Framework::UIManager::Instance();
    // An open alert holds back the queue, so each notice waits until the one before it is closed.
    if (m_waiting.empty() || !pages.HasOpenUI(Framework::UIType::HomeCanvas) ||
        pages.HasOpenUI(Framework::UIType::AlertCanvas)) {
        return;
    }
    const Notice notice = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Above a tutorial, whose shade would hold the button out of reach.
    AlertController::ShowAlert_SingleActionButtonStyle(notice.title(), notice.detail(), Tr("alert.ruby.okay"),
                                                       &AlertPage::OnCloseClicked,
                                                       static_cast<int>(CanvasLayer::Waiting));
}

} // namespace Tavrelo::Game
