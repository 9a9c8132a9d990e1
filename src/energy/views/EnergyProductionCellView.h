/*
 * Keeps the offer that a card shows, so that a tap acts on the same one.
 */
#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// The card of one offer.
class EnergyProductionCellView : public CollectionViewCell {
public:
    void UpdateComponent(const EnergyProductionCellModel& model);
    // Takes the same path as a real tap, so it spends steps too.
    void ButtonClickedForTutorial() { OnButtonClicked(); }

protected:
    void OnCreate() override;

private:
    void OnButtonClicked();
    void Celebrate();
    void ResetComponentSize();

    EnergyProductionCellModel m_ViewModel;
};

} // namespace Tavrelo::Game
