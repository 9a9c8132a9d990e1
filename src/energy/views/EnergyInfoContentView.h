/*
 * Holds the offers and the list that shows them; refreshes go through UpdateContents, whether a
 * message or enabling the view sets them off.
 */
#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// The grid of offers that exchange steps for currencies.
class EnergyInfoContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateContents();
    void OnCurrencyChanged();
    void OnNotEnoughSteps(const Message& message);

    // Replaced as a whole on each refresh, before the visible cells are filled again.
    std::vector<EnergyProductionCellModel> m_ViewModels;
    ListSource m_list;
};

} // namespace Tavrelo::Game
