#pragma once

#include "events/views/BaseEventAlert.h"
#include "events/views/EventCellView.h"

namespace Tavrelo::Game {

// Lists the events that are running for the player, and leads to their pages.
class EventPage : public BaseEventAlert {
public:
    static constexpr int EVENT_LOTTERY = 1;
    static constexpr int EVENT_START_PASS = 3;
    static constexpr int EVENT_FUND = 4;
    static constexpr int EVENT_LOOP_PASS = 5;

    UIType GetUIType() const override { return UIType::EventAlertCanvas; }
    void SetUIParams(const Params&) override;

protected:
    void OnCloseButtonClicked() override;

private:
    static std::vector<EventCellViewModel> RunningEvents();
    void UpdateContents();
    void OnEventClick(int eventId);
    void ClosePage();
};

} // namespace Tavrelo::Game
