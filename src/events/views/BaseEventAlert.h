#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// A dialog of the events, made from kit/dialog_page. Its close button and the back key dismiss it.
class BaseEventAlert : public BasePage {
public:
    Navigations GetNavigations() override;

protected:
    void OnCreate() override;
    // Lays the first world's home soil under the dialog, as the passes' dialogs have it.
    void LaySoilBackground();
    virtual void OnCloseButtonClicked() { ClosePage(); }
};

} // namespace Tavrelo::Game
