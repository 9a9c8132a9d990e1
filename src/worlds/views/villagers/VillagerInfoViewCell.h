#pragma once

#include "framework/Namespaces.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"
#include "ui/lists/CollectionViewCell.h"

#include <memory>

namespace Tavrelo::Game {

struct VillagerSlotModel;

// One villager: where they are, and the button that fits.
class VillagerInfoViewCell : public CollectionViewCell {
public:
    void UpdateContents(std::shared_ptr<VillagerSlotModel> slot);
    // Unless forced, a ruby price and a video mark stay as drawn; a ticket count and a change of mode are
    // drawn.
    void UpdatePriceButton(bool isForced);

    void OnTutorialClickPriceButton();
    void OnTutorialClickGetButton();

protected:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(FollowTrip()); }

private:
    void ShowState(const std::string& state, const std::string& description, const std::string& action = {});
    void ShowLocked();
    void ShowIdle();
    void ShowRewards();
    void ShowCollectButton(bool isBack);
    void ShowTripProgress();
    void ShowPrice(CurrencyType currency, CustomDouble amount);
    void ShowVideoPrice();
    Routine FollowTrip();

    std::shared_ptr<VillagerSlotModel> m_slot;
};

} // namespace Tavrelo::Game
