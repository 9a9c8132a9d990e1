#include "state/views/AdTicketButtonView.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(AdTicketButtonView);

void AdTicketButtonView::ShowInPlaceOf(Node& videoIcon, bool offersVideo) {
    const bool hasTicket = Player().HasAdTicket();
    videoIcon.SetActive(offersVideo && !hasTicket);
    GetNode().SetActive(offersVideo && hasTicket);
    SetTextAt("Text", Player().GetAdTicketDisplay(1));
}

} // namespace Tavrelo::Game
