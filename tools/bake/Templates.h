#pragma once

namespace Tavrelo::Bake {

struct Workshop;

// Copies the templates and clips into their bundles and checks that everything they name exists. The
// catalogue must already hold the sprites and the text keys.
void BakeTemplates(Workshop& workshop);

} // namespace Tavrelo::Bake
