#pragma once

// The dialogs of the home screen's offers, with the rules behind their buttons. Each is paid for with a video
// or an ad ticket, and pays even if the page has gone meanwhile.
namespace Tavrelo::Game::HomeOffers {

// The player's first boost is free.
void ShowBuyBoostTimerAlert();
// Rubies, up to the day's quota.
void OnADBarButtonClicked();
// Free as it is, multiplied by a video.
void OnRewardPackButtonClicked();
void OnNewPurpleTreeButtonClicked();

} // namespace Tavrelo::Game::HomeOffers
