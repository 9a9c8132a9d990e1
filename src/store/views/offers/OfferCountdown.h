#pragma once

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct RandomPackItemModel;

// The time left of an offer, as its chest and its pop-up show it.
struct OfferCountdown {
    std::shared_ptr<RandomPackItemModel> offer;

    // It stands still while the offer is being bought.
    bool IsPaused() const;
    bool HasRunOut() const;
    std::string TimeText() const;
};

} // namespace Tavrelo::Game
