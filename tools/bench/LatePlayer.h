#pragma once

#include "bench/Measuring.h"
#include "drive/Driver.h"

// The player of every measurement: all kinds and super plants of ten worlds, a plant in every place, a full
// warehouse, and a day on which a festival and the lottery are on.
namespace Tavrelo::Bench::LatePlayer {

// Only a player who has a world left to unlock can reach the world page.
enum class Stage { NineWorlds, TenWorlds };

void Create(const Run& run);

// For a launch on a new copy of the saved player, in place of the previous copy.
Drive::DriverOptions FreshCopy(const Run& run, Stage stage = Stage::TenWorlds);

} // namespace Tavrelo::Bench::LatePlayer
