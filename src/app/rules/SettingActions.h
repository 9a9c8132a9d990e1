#pragma once

#include "app/rules/AppModel.h"
#include "engine/core/Object.h"
#include "state/rules/UserModel.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

using Framework::Message;

// What the settings and the rating and follow prompts do to the player. The next full save stores it.
class SettingActions : public Object {
public:
    using Switch = bool UserData::*;

    static constexpr int MAX_NAME_LENGTH = 8;

    static SettingActions& Instance();

    // Each of these ends by asking the settings to redraw.
    static void StepMusicVolume();
    static void StepSoundVolume();
    static void StepReminderHour();
    static void ToggleReminder(Switch reminder);
    // For a switch that the server acts on: flips it and uploads, and flips it back if the upload fails.
    void ToggleOnServer(Switch notice);

    // False, with nothing changed, for a name that is empty or too long.
    static bool Rename(const std::string& name);
    // Uploads the whole state, then saves it here; the waiting ends with the upload's answer.
    static void BackUp();

    // Each pays its reward once, and opens its page in the browser.
    static void Rate();
    static void FollowUs(bool isRewarded);
    static void GiveFeedback();

    // False, after telling the player so, while the game runs without its server.
    static bool RequireServer();

private:
    static void ScheduleLocalPushes();
    void OnUploadEnded(bool succeeded);
    void OnBackUpEnded();

    Switch m_pendingSwitch = nullptr;
    std::weak_ptr<UserModel> m_pendingPlayer;
};

} // namespace Tavrelo::Game
