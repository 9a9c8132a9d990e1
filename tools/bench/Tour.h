#pragma once

#include "drive/Driver.h"

// The late player's ways through the game, by pointer. Each begins and ends on the home page.
namespace Tavrelo::Bench::Tour {

void OpenEveryPage(Drive::Driver& driver);
void VisitEveryWorld(Drive::Driver& driver);
void ReadTheBook(Drive::Driver& driver);

} // namespace Tavrelo::Bench::Tour
