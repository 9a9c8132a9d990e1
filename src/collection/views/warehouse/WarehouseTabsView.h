#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Opens the warehouse on its shelf, and writes the description that the other two tabs share.
class WarehouseTabsView : public BaseBehaviour {
public:
    static constexpr int INFO_TAB = 0;
    static constexpr int SHELF_TAB = 1;

protected:
    void OnFirstFrame() override;

private:
    void ShowDescription(int tab);
};

} // namespace Tavrelo::Game
