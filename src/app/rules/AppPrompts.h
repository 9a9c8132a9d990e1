#pragma once

#include <string>

namespace Tavrelo::Game {

// AppContext's share for when the game asks for a rating or a follow.
class AppPrompts {
public:
    bool CanShowRateGameAlert() const;
    // Step 1 counts as a showing.
    void ShowRateGameAlert(int step);
    bool CanShowRateGameReward() const;
    bool CanShowLikeUsGameReward() const;

    // These only count an occasion for a promotion; nothing is shown.
    void DelayShowPromoAwardGameAlert();
    void ShowPromoAwardGameAlert();
    // For an event of the publisher's promotion service: opens the page where the promoted game installs.
    void Dunsvelle_promoAwardEventDelegate(const std::string& eventName, const std::string& eventJSON);
};

} // namespace Tavrelo::Game
