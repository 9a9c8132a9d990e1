#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/CommonItemViewModel.h"

namespace Tavrelo::Game {

struct PassRewardItemViewModel {
    std::string id;
    // It lies in the premium row.
    bool bonus = false;
    CommonItemViewModel model;
    // It can be claimed, or has been.
    bool active = false;
    bool locked = false;
    bool claimed = false;
    // The count of videos towards it, if they can be watched now.
    std::string adTime;
    std::function<void(const PassRewardItemViewModel&, Vec2 position)> onClick;

    bool CanClaim() const { return active && !claimed; }
};

// One reward on the track of a pass.
class PassRewardItemView : public BaseBehaviour {
public:
    void UpdateItemView(const PassRewardItemViewModel& item);
};

} // namespace Tavrelo::Game
