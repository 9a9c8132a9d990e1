/*
 * Switches a video button between its own pictures and the ad ticket when it is enabled; it
 * listens to no messages, so a change of tickets while it shows needs a call to UpdateView.
 */
#include "state/views/AdTicketButtonView.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(AdTicketButtonView)
    .Field("adTicket", &AdTicketButtonView::adTicket)
    .Field("ticketText", &AdTicketButtonView::ticketText)
    .Field("disableObjs", &AdTicketButtonView::disableObjs);

void AdTicketButtonView::OnEnable() {
    BaseBehaviour::OnEnable();
    UpdateView();
}

void AdTicketButtonView::UpdateView() {
    // HasPlayer is asked first, so without a player the video's pictures show.
    const bool hasTicket = HasPlayer() && Player().HasAdTicket();
    for (const Ref<Node>& node : disableObjs) {
        if (node) {
            node->SetActive(!hasTicket);
        }
    }
    if (adTicket) {
        adTicket->GetNode().SetActive(hasTicket);
    }
    if (hasTicket && ticketText) {
        ticketText->SetText(Player().GetAdTicketDisplay(1));
    }
}

} // namespace Tavrelo::Game
