#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// The seed store's tab: its shelves, the countdown to new stock and the button that buys it sooner.
class KnapsyStoreContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnFreshButtonClicked();
    void OnRefreshContens();

    ListSource m_list;
    bool m_hasRubyAlertOpend = false;
};

} // namespace Tavrelo::Game
