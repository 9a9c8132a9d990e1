#pragma once

#include "state/rules/CurrencyType.h"

#include <string_view>

// Short cuts that put the logged-in player where hours of play would, for scenarios and tests.
namespace Tavrelo::Game::Grants {

// Gives the first kinds in order of discovery, 19 to a world, until the player has that many, and all that
// goes with them: their worlds (the newest becomes the current one), the level that discovering them earns,
// order places, villagers, and the tutorials that open at fewer kinds as finished. It pays no rewards and
// opens no popups, and it saves. Pages that are already open do not notice, so restart the game afterwards.
void Kinds(int count);

void Currency(CurrencyType type, double amount);
void FinishTutorials();
// Makes the record one that an earlier version saved, whose player is owed the welcome back.
void OldVersion();
// Gives the player a resident whom friends have sent out that often, until the server next says otherwise.
void ResidentVisits(int count);

// The same by name: "kinds", "tutorials", "old-version", "visits", or a CurrencyType in any case. Throws
// std::invalid_argument for another name or for more kinds than there are.
void Grant(std::string_view what, double amount);

} // namespace Tavrelo::Game::Grants
