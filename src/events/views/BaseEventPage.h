#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The full page of one event. Home is put away while it is open, and comes back when it closes.
class BaseEventPage : public BaseCurrencyPage {
protected:
    void OnCreate() override;
    void ReturnHome();
};

} // namespace Tavrelo::Game
