/*
 * Fills an event's poster from its view model, hiding the parts that the event does not use.
 */
#include "events/views/EventCellView.h"

#include "engine/scene/Registry.h"
#include "events/rules/FundRewardConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EventCellView);

void EventCellView::UpdateContent(const EventCellViewModel& model) {
    SetSpriteAt("icon", model.icon);
    SetTextAt("name", model.name);
    SetTextAt("time", model.time);
    SetActiveAt("time", !model.time.empty());
    SetActiveAt("badge", model.showBadge);
    SetActiveAt("flag", model.showFlag);
    SetTextAt("flag", fmt::format("x{}%", FundDefines::PROFIT));
    // The handler holds its own copy of the model, so it does not depend on the rows outliving the
    // call.
    WhenClicked("", [model] { model.onClick(model.eventId); });
}

} // namespace Tavrelo::Game
