#pragma once

#include "events/views/pass/PassRewardItemView.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct PassRewardCellViewModel {
    PassRewardItemViewModel baseReward;
    PassRewardItemViewModel bonusReward;
    // The points that reach the level.
    int value = 0;
    bool reach = false;
    // The picture on a reached marker, in place of the tick.
    Sprite condIcon;
};

// One level of a pass: the free reward, the points that it needs, and the premium reward.
class PassRewardCellView : public CollectionViewCell {
public:
    void UpdateCellView(const PassRewardCellViewModel& level);
    // The marker on the progress bar.
    static Sprite ConditionSprite(bool isReached);
};

} // namespace Tavrelo::Game
