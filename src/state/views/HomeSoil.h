#pragma once

namespace Tavrelo::Framework {
class AlphaChannelSplitableImage;
}

namespace Tavrelo::Game {

// Lays the first world's soil, drawn from its pictures of colour and of alpha, in white, on a page's
// split-alpha background: the ground that dialogs and pages stand on.
void LayHomeSoil(Framework::AlphaChannelSplitableImage& background);

} // namespace Tavrelo::Game
