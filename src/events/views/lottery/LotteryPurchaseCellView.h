#pragma once

#include "events/rules/LotteryTicketsConfigDatabase.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListViewCtrl.h"

namespace Tavrelo::Game {

// One pack of tickets with its price.
class LotteryPurchaseCellView : public ListViewCell {
public:
    void UpdateCellView(const LotteryTicketsConfig& pack);
};

} // namespace Tavrelo::Game
