/*
 * Works out an offer's state from the current UTC time at each call. IsPaused has to be asked
 * first, since it alone accepts a missing offer; the other two read the offer directly.
 */
#include "store/views/offers/OfferCountdown.h"

#include "app/rules/AppContext.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "store/rules/RandomPackController.h"
#include "store/rules/RandomPackModel.h"

namespace Tavrelo::Game {

bool OfferCountdown::IsPaused() const {
    return !offer || !HasPlayer() || Player().GetRandomPackController().PendingPackId() == offer->packId;
}

bool OfferCountdown::HasRunOut() const {
    // Zero seconds left still counts as running, so the countdown gets to show its last second.
    return offer->SecondsLeft(AppContext::UtcNow()) < 0;
}

std::string OfferCountdown::TimeText() const {
    return Util::ToCountDownFormatString(offer->SecondsLeft(AppContext::UtcNow()));
}

} // namespace Tavrelo::Game
