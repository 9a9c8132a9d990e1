#pragma once

#include "state/views/BaseCurrencyPage.h"
#include "ui/tabs/TabBar.h"

namespace Tavrelo::Game {

// The shop: rubies, dinosaurs, trees and gift packs, each on a tab. The parameter "tagIndex" chooses one.
class SkinStorePage : public BaseCurrencyPage {
public:
    enum Tab { RUBY_TAB, DINOSAUR_TAB, TREE_TAB, GIFT_PACK_TAB };

    UIType GetUIType() const override { return UIType::SkinStoreCanvas; }
    void SetUIParams(const Params& params) override;

    void OnCloseButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnRectChanged() override;
    void OnApplicationPause(bool paused) override;

private:
    TabBar& Tabs() const;
    void ShowAvailableTabs();
    void TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item);
    void OnShowItemTipsAlert(const Message& message);
    void OnChangeRubyStore();
};

} // namespace Tavrelo::Game
