#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// A note that points to the plant book. The garden's info button goes to the book directly.
class PlantInfoPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::PlantInfoCanvas; }
    Navigations GetNavigations() override;

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
