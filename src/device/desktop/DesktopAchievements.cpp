#include "device/Achievements.h"

#include "device/PlayGames.h"
#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace Tavrelo::Device {
namespace {

// Writes what a games service would keep to achievements.log.
class DesktopAchievements : public Achievements {
public:
    // An iPhone signs its owner in by itself.
    bool IsSignedIn() override { return IsIOS() || Service<PlayGames>().IsAuthenticated(); }

    void ReportProgress(const std::string& achievementId, double percent, Callback onResult) override {
        Report(achievementId, percent, fmt::format("{:g}%", percent), std::move(onResult));
    }

    void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback onResult) override {
        Report(leaderboardId, static_cast<double>(score), std::to_string(score), std::move(onResult));
    }

    void ShowAchievementsUI() override {
        SimulatedSheets::Instance().Show(
            {.title = "Achievements",
             .lines = {ReplaceAll(
                           InPhoneLanguage("{0} achievements and scores were reported since the launch."),
                           "{0}", std::to_string(m_best.size())),
                       InPhoneLanguage("They are listed in achievements.log.")},
             .outcomes = {{"Sign out", &SignOutAndReturn, InPhoneLanguage("Sign out")},
                          {"Close", {}, InPhoneLanguage("Close")}},
             .heading = InPhoneLanguage("Achievements")});
    }

private:
    // The game hears of this only as it does on a phone: by coming back to the foreground.
    static void SignOutAndReturn() {
        Scene::SendPause(true);
        Service<PlayGames>().SignOut();
        Scene::SendPause(false);
    }

    // The game repeats its reports often, so only an improvement is written.
    void Report(const std::string& id, double value, const std::string& text, Callback onResult) {
        const bool success = IsSignedIn();
        if (success && value > m_best[id]) {
            m_best[id] = value;
            AppendToJournal("achievements.log", fmt::format("{} {}", id, text));
        }
        if (onResult) {
            PostAnswer([onResult = std::move(onResult), success] { onResult(success); });
        }
    }

    std::map<std::string, double> m_best;
};

} // namespace

std::unique_ptr<Achievements> Achievements::Create() {
    return std::make_unique<DesktopAchievements>();
}

} // namespace Tavrelo::Device
