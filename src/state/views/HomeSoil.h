#pragma once

namespace Tavrelo::Framework {
class AlphaChannelSplitableImage;
}

namespace Tavrelo::Game {

// Lays the first world's soil, drawn from its pictures of colour and of alpha, in white and in tiles, on a
// page's split-alpha background: the ground that dialogs and pages stand on. Without the picture the
// background keeps the page's own look.
void LayHomeSoil(Framework::AlphaChannelSplitableImage& background);

} // namespace Tavrelo::Game
