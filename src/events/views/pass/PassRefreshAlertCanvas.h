#pragma once

#include "engine/core/DateTime.h"
#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// Offers new tasks for rubies, until midnight brings a free refresh.
class PassRefreshAlertCanvas : public BaseEventAlert {
public:
    static void OpenPassRefreshPage();
    UIType GetUIType() const override { return UIType::PassRefreshAlertCanvas; }

protected:
    void OnEnable() override;

private:
    void UpdateCountdown(DateTime dayEnd);
    void OnRefreshClicked();
};

} // namespace Tavrelo::Game
