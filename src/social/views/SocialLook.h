#pragma once

#include "engine/assets/Sprite.h"
#include "framework/Namespaces.h"
#include <string>

namespace Tavrelo::Framework {
class AlphaChannelSplitableImage;
}

namespace Tavrelo::Game {

// What the social pages show alike.
namespace SocialLook {

// From "ui_social_sheets".
Sprite Picture(const std::string& name);
// A grey button still takes taps, so that it can say what is missing.
Sprite OrangeButton(bool isReady);
Sprite GreenButton(bool isReady);
// A player who has chosen none goes by the default name.
std::string PlayerName(const std::string& userName);
// Lays the first world's soil, in white, on a page's split-alpha background.
void ShowSoil(Framework::AlphaChannelSplitableImage& background);

} // namespace SocialLook

} // namespace Tavrelo::Game
