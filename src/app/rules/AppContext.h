#pragma once

#include <memory>
#include <string>

#include "app/rules/AppAccounts.h"
#include "app/rules/AppAddresses.h"
#include "app/rules/AppConstants.h"
#include "app/rules/AppInstallation.h"
#include "app/rules/AppLifecycle.h"
#include "app/rules/AppLinks.h"
#include "app/rules/AppLogin.h"
#include "app/rules/AppPermissions.h"
#include "app/rules/AppPrompts.h"
#include "framework/MonoSingleton.h"
#include "social/rules/SocialOrderRequests.h"
#include "social/rules/SocialRequests.h"
#include "social/rules/SocialSharing.h"
#include "state/rules/ConfigTables.h"
#include "state/rules/GameFormulas.h"
#include "state/rules/UnlockThresholds.h"

namespace Tavrelo {
class Template;
}
namespace Tavrelo::Framework {
class TimerManager;
}
namespace Tavrelo::Localization {
struct LanguageInfo;
}

namespace Tavrelo::Game {

class CrashCapture;
class DataNotices;
class UserContext;
struct UserModel;

// The application: it lives as long as the process, across logins and soft restarts, and owns the player's
// context. Its operations are declared by concern in its base classes. Routines started on it end when the
// player's context is cleaned.
class AppContext : public Framework::MonoSingleton<AppContext>,
                   public AppAccounts,
                   public AppAddresses,
                   public AppConstants,
                   public AppInstallation,
                   public AppLifecycle,
                   public AppLinks,
                   public AppLogin,
                   public AppPermissions,
                   public AppPrompts,
                   public ConfigTables,
                   public GameFormulas,
                   public SocialOrderRequests,
                   public SocialRequests,
                   public SocialSharing,
                   public UnlockThresholds {
public:
    static constexpr const char* LOADING_SCENE = "_LoadingScene";
    static constexpr const char* MAIN_SCENE = "_MainScene";

    AppContext();
    ~AppContext() override;

    // Null before the first login and during a soft restart. Fetch it anew each time rather than keep it.
    UserContext* GetUserContext() const { return m_currentUserContext.get(); }
    // Makes the record the current player, in place of any other.
    void InitUserContext(std::shared_ptr<UserModel> userModel);
    // Ends the player's context without saving. Its memory lasts until the end of the frame.
    void DropUserContext();

    Framework::TimerManager& GetTimerManager();
    // What the player is told of their own files.
    DataNotices& dataNotices() { return *m_dataNotices; }

    // Fetches the script package, and installs and runs it if its signature holds.
    static void DownloadLuaZipFile(const std::string& playerId);

    static Template CommonUpdateButtonPrefab();
    // The shape of a tablet, on which lists show more items in a row.
    static bool IsWideScreen();
    static Localization::LanguageInfo GetSystemLanguageInfo();
    static void QuitApp();

    bool IsFirebaseAvaliable = false;
    // The loading page has started the step source, which happens once in a process.
    bool IsFirstLoadFinished = false;
    // The world page reads this; the home page has no opening animation that would set it.
    bool IsInOpenAnimation = false;
    // Until the offer of fourfold energy for an order has been taken or declined.
    bool isNewSessionToEernEnergyOrder = true;
    // The server inside the game found its file damaged and began a new one, which knows no player yet.
    bool isOwnServerNew = false;
    // The server inside the game could not start, because of this file.
    std::optional<Path> ownServerTrouble;
    // The data folder could not be used, so nothing can be kept.
    std::optional<Path> dataFolderTrouble;
    // The server runs inside the game, on the phone's own disk.
    bool hasOwnServer = false;

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void StartFirebase();
    void HandleDataMigrate();
    void SetDefaultLanguage();

    std::unique_ptr<Framework::TimerManager> m_TimerManager;
    std::shared_ptr<UserContext> m_currentUserContext;
    std::unique_ptr<CrashCapture> m_crashCapture;
    std::unique_ptr<DataNotices> m_dataNotices;
};

} // namespace Tavrelo::Game
