#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// What the lottery's page shows: the machine, the player's tickets and the two ways to draw.
class LotteryContentView : public BaseBehaviour {
public:
    static constexpr int SERIES_DRAW_COUNT = 10;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void SetUpDrawButton(const std::string& path, int count);
    void UpdateTickets();
    void UpdateCountdown();
};

} // namespace Tavrelo::Game
