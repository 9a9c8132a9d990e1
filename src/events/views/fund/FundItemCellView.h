#pragma once

#include "framework/Namespaces.h"
#include "state/rules/CommonItemViewModel.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct FundItemCellViewModel {
    std::string id;
    // In rubies.
    CustomDouble reward;
    // In plant kinds.
    int progress = 0;
    int goal = 0;
    // The fund is not bought.
    bool locked = false;
    bool claimed = false;
    std::function<void(const FundItemCellViewModel&)> onClick;

    bool IsAchieved() const { return progress >= goal; }
    bool CanClaim() const { return IsAchieved() && !locked && !claimed; }
};

// One milestone of the fund. The whole cell is its claim button.
class FundItemCellView : public CollectionViewCell {
public:
    void UpdateCellView(const FundItemCellViewModel& model);
};

} // namespace Tavrelo::Game
