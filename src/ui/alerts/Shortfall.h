#pragma once

#include "engine/core/Params.h"
#include "state/rules/CurrencyPriceModel.h"
#include "store/rules/AdController.h"

#include <functional>
#include <string>

namespace Tavrelo::Game {

// Something that the player wants and cannot quite pay for.
struct Shortfall {
    CurrencyPriceModel missing;
    CurrencyPriceModel price;
    AdVideoType videoType;
    // Also the name of the video's analytics event.
    std::string placement;
    Action deliver;
    // Asked just before paying, since a dialog or a video may outlast the need.
    std::function<bool()> isStillWanted;
    // Normally all that the player has of a short currency goes towards the price.
    bool sparesShortCurrencies = false;
    // In place of paying and delivering, for what is paid only once the server has agreed.
    std::function<void(bool isFree)> request;
};

// Offers a video when one is due, and else asks for rubies.
void OfferToCoverShortfall(const Shortfall& shortfall);

} // namespace Tavrelo::Game
