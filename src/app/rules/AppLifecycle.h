#pragma once

#include <string_view>

namespace Tavrelo::Game {

// Trips to an outside app, after which the game does not restart for five minutes.
enum class RelauchFlag {
    None = 0,
    Input = 1,
    Advertise = 2,
    Facebook = 4,
    Dunsvelle = 8,
    GooglePlay = 16,
    Dunsvelle_Swrve_Message = 32,
    GooglePlay_Achievements = 64,
    IAP = 128,
    Share = 256,
    TapTap = 512,
};

// Operations during which the game does not restart, however long they take.
enum class RelunchSpecialFlag { None = 0, IAP = 1, Advertise = 2, TapTap = 4 };

// AppContext's share for leaving and returning, the soft restart and the back key.
class AppLifecycle {
public:
    // Any text stands for the key; an empty one quits.
    void OnAndroidBackButtonPressed(std::string_view text);
    // What the key does on the home page: saves, and asks whether to leave.
    static void OfferToQuit();

    // Drops the player and goes back to the loading page, which logs in again.
    void RelaunchApp();
    // Stops the timers and shared routines, and closes every page.
    void ClearDataWhenReLanching();
    bool IsNeedRelaunchAppFromLoadingPage();
    // The home page calls this once it has started.
    void OnRelaunchAppStateHandle();

    // Both sets of flags are cleared by every return to the foreground.
    void AddRelauchFlag(RelauchFlag flag);
    void RemoveRelauchRlag(RelauchFlag flag);
    bool HasRelauchFlag(RelauchFlag flag) const;
    bool IsRelauchFlagClear() const { return m_relauchFlag == 0; }
    void RemoveAllRelauchFlags();

    void AddSpecialRelauchFlag(RelunchSpecialFlag flag);
    void RemoveSpecialRelauchFlag(RelunchSpecialFlag flag);
    bool HasSpecialRelauchFlag(RelunchSpecialFlag flag) const;
    bool IsSpecialRelauchFlagClear() const { return m_relauchSpecialFlag == 0; }
    void RemoveAllSpecialRelauchFlags() { m_relauchSpecialFlag = 0; }

    // Set before handing the player to a sign-in page: the next return does not restart.
    bool NeedRelanchWhenOpenUrl = false;
    // From a restarting return until the home page has started again.
    bool isRelaunch = false;

protected:
    void EnterBackground();
    void EnterForeground();

private:
    void OnFocusWithRelaunch();
    void OnFocusWithoutRelaunch();

    int m_relauchFlag = 0;
    int m_relauchSpecialFlag = 0;
};

} // namespace Tavrelo::Game
