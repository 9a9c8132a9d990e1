#pragma once

#include "drive/Driver.h"

namespace Tavrelo::Bench {
class Playthrough;
}

// The late player's ways through the game, by pointer. Each begins and ends on the home page.
namespace Tavrelo::Bench::Tour {

void OpenEveryPage(Playthrough& game);
void VisitEveryWorld(Drive::Driver& driver);
void ReadTheBook(Drive::Driver& driver);

} // namespace Tavrelo::Bench::Tour
