#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

#include <functional>
#include <memory>

namespace Tavrelo::Framework {

// Calls back after a duration, once or again and again, on the frame loop. A scene change ends all timers.
class Timer {
public:
    static std::shared_ptr<Timer> Register(float duration, std::function<void()> onComplete,
                                           std::function<void(float elapsed)> onUpdate = nullptr,
                                           bool isLooped = false, bool useRealTime = false,
                                           const Object* owner = nullptr);
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void CancelAllRegisteredTimers();

    bool IsDone() const { return isCompleted || m_isCancelled || m_owner.IsLost(); }

    float duration = 0;
    bool isLooped = false;
    bool usesRealTime = false;
    bool isCompleted = false;

private:
    friend class TimerRegistry;

    double Now() const;
    void Update();

    std::function<void()> m_onComplete;
    std::function<void(float)> m_onUpdate;
    Ref<const Object> m_owner;
    double m_startTime = 0;
    bool m_isCancelled = false;
};

namespace TimerExtensions {
// Timer::Register for a timer that ends with its owner.
std::shared_ptr<Timer> AttachTimer(const Object& owner, float duration, std::function<void()> onComplete,
                                   std::function<void(float elapsed)> onUpdate = nullptr,
                                   bool isLooped = false, bool useRealTime = false);
} // namespace TimerExtensions

} // namespace Tavrelo::Framework
