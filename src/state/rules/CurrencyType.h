/*
 * Lists the five currencies, which reward items name by number.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(CurrencyType, Energy, Ruby, Purplegem, AdTicket, LotteryTicket);

} // namespace Tavrelo::Game
