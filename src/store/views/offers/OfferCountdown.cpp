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
    return offer->ExpireTime() < AppContext::UtcNow();
}

std::string OfferCountdown::TimeText() const {
    return Util::ToCountDownFormatString((offer->ExpireTime() - AppContext::UtcNow()).TotalSeconds());
}

} // namespace Tavrelo::Game
