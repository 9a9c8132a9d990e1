#pragma once

#include "energy/rules/EnergySyncOptions.h"
#include "engine/assets/Sprite.h"

#include <string>

// How a step source is shown. Both are empty for a value that is no source.
namespace Tavrelo::Game::EnergySyncOptionsExtension {

Sprite GetSyncOptionIconFor(EnergySyncOptions option);
std::string GetSyncOptionNameFor(EnergySyncOptions option);

} // namespace Tavrelo::Game::EnergySyncOptionsExtension
