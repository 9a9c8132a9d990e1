#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The villagers of one world at a time, under a strip of all the villages.
class VillagerPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::VillagerCanvas; }
    // Leaving the page, by its close button or for the nursery, gives back its pictures.
    static void UnloadVillagerBundles();

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
