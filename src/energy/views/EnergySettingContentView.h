/*
 * Keeps the rows of step sources and turns messages about them into a choice, a new selection or a
 * rebuilt list.
 */
#pragma once

#include "energy/rules/EnergySync.h"
#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// The tab that lists the step sources.
class EnergySettingContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ForceUpdateContents();
    void OnEnergySyncOptionClicked(const Message& message);
    void ExchangeCellTarget(const Message& message);

    // Also read by row number when the list asks for heights.
    std::vector<EnergySyncOptionCellViewModel> m_viewModels;
    ListSource m_list;
};

} // namespace Tavrelo::Game
