#pragma once

#include "engine/core/Params.h"

namespace Tavrelo::Game {

// Offers a raised amount in place of the plain one, for a video or an ad ticket. The caller's actions close
// it.
class CurrencyBuffAlertPage {
public:
    // Takes "Title", "Detail", "SureText", "SureAction", "CancelText", "CancelAction", "CurrencyType",
    // "CurrencyCount" and "BuffCount". With "AdTicket" the accept button shows the ticket.
    static void Open(Params params);
    static void OnCloseClicked();
};

} // namespace Tavrelo::Game
