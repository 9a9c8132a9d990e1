#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The barn in which plants wait: how it works, its shelf, and its upgrade.
class WarehousePage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::WarehouseCanvas; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnTabSelected(int tab);
    void UpdateHeader();
    void Close();
};

} // namespace Tavrelo::Game
