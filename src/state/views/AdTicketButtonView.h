#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// On a video button: while the player holds ad tickets, the ticket stands in place of the video's own
// pictures and tells how many of them one use takes out of those owned.
class AdTicketButtonView : public BaseBehaviour {
public:
    Ref<Image> adTicket;
    // May be left out.
    Ref<Text> ticketText;
    // Hidden while the ticket shows.
    std::vector<Ref<Node>> disableObjs;

    void UpdateView();

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
