#pragma once

// During the free try of collecting all, the player has the basic dinosaur on loan.
namespace Tavrelo::Game::DinosaurLoan {

void Begin();
// A player who has bought another dinosaur meanwhile wears that one instead.
void End();

// A dinosaur has been bought, or one that came as a gift is worn.
bool HasOwnDinosaur();

} // namespace Tavrelo::Game::DinosaurLoan
