#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Offers a raised amount in place of the plain one, for a video or an ad ticket. The caller's actions close
// it.
class CurrencyBuffAlertPage : public BasePage {
public:
    // Takes "Title", "Detail", "SureText", "SureAction", "CancelText", "CancelAction", "CurrencyType",
    // "CurrencyCount" and "BuffCount". With "AdTicket" the accept button shows the ticket.
    static void Open(Params params);
    static void OnCloseClicked();

    UIType GetUIType() const override { return UIType::CurrencyBuffAlertCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

private:
    // Fills texts, icon and buttons at the end of the frame in which the alert was set up.
    Routine UpdateComponentDelay(Params params);
};

} // namespace Tavrelo::Game
