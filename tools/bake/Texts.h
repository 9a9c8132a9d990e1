#pragma once

namespace Tavrelo::Bake {

struct Workshop;

// Checks the text tables and writes a full set for every language, with English where a text is missing.
void BakeTexts(Workshop& workshop);

} // namespace Tavrelo::Bake
