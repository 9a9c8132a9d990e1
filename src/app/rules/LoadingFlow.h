#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// The way from the loading scene into the game: consent, the storage permission, the login with its alerts,
// the progress bar's value and the real-name gate. The loading page only shows its progress.
class LoadingFlow : public Component {
public:
    // From 0 to 1. It rests just above 0.9 until the login has succeeded.
    float Progress() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine LogIn();
    Routine RunProgress();
    void PerformMemberLogin();

    void OnHotPatchFailed();
    void OnLoginSucceeded();
    void OnLoginFailed(const Message& message);
    void OnPermissionChanged(const Message& message);

    float m_progress = 0;
    // The login has succeeded, so the bar may run past 0.9.
    bool m_notKeep = false;
    bool m_hasPermission = true;
};

} // namespace Tavrelo::Game
