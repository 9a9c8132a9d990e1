#pragma once

#include "engine/core/DateTime.h"
#include "framework/Util.h"
#include "state/rules/CurrencyPriceModel.h"

// The helpers of Util that need the current player.
namespace Tavrelo::Framework::Util {

// What a currency generator makes, as in "12/day" or "5100/hour". Empty for a currency that none makes.
std::string GetCurrencyPriceToString(Game::CurrencyType type, const Game::CurrencyPriceModel& hourly);
// What one skin adds, as in "+12/day".
std::string GetCurrencyPriceToString(Game::CurrencyType type, Game::CustomDouble hourly);

// Whether no more than the span has passed since the player's festival began.
bool CheckInEventTime(TimeSpan span);

} // namespace Tavrelo::Framework::Util
