#pragma once

#include "framework/BaseUI.h"
#include "framework/UIType.h"

#include <functional>
#include <vector>

namespace Tavrelo {
class Button;
}

namespace Tavrelo::Framework {

class Message;

class IUITypable {
public:
    virtual ~IUITypable() = default;
    virtual UIType GetUIType() const = 0;
};

// A page: it has a kind, answers the back button, and wears the blinking border while a speed boost runs.
class BasePage : public BaseUI, public IUITypable {
public:
    using Navigations = std::vector<std::function<void()>>;
    static constexpr std::string_view CLOSE_BUTTON_PATH = "root/CloseUIButtonPanel/CloseUIButton";

    // What presses of the back button do, last first; empty for a page that ignores it. They are dropped with
    // the page, so they may capture `this`.
    virtual Navigations GetNavigations() = 0;
    // True for a page whose last action answers every later press too, for as long as the page is open.
    virtual bool KeepsLastNavigation() const { return false; }

    Node& RootTransform() const { return Child("root"); }
    Button& CloseButton() const;

protected:
    void OnEnable() override;
    void SetupListeners();
    // Closes this page's kind.
    void ClosePage(bool unloadUnused = false);

    virtual void OnBoostTimerStart(const Message& message);
    virtual void OnBoostTimerResume(const Message& message);
    virtual void OnBoostTimerEnd(const Message& message);
    void StartSpeedboostBorderEffectAnimation();
    void StopThenHideSpeedboostBorderEffect();

private:
    Routine BlinkBorder();

    Ref<Node> m_speedboostEffect;
    RoutineHandle m_blinkRoutine;
};

} // namespace Tavrelo::Framework
