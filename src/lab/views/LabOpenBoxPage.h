#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "lab/rules/LabBoxModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/views/PowerupUpgradeViewModel.h"

namespace Tavrelo::Game {

// Shows a box that has just been paid: the flask pops open, then its parts appear one by one. It takes
// "BoxModel", and "OriginalPowerUpList", the power-ups as they were before.
class LabOpenBoxPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::LabOpenBoxCanvas; }
    Navigations GetNavigations() override;
    // The back key stays with the page while it opens, when it closes nothing.
    bool KeepsLastNavigation() const override { return true; }
    void SetUIParams(const Params& params) override;

    // Ignored until every part has appeared.
    void OnCloseButtonClicked();

protected:
    void OnEnable() override;

private:
    Routine Open();
    Routine OpenFlask();
    // Shows the part and grows it to its full size.
    Routine Unfold(std::string_view path, Vec2 size);
    // One part after the other, currencies into the totals and power-ups into the cells.
    Routine ShowParts();
    LabPowerupModel OriginOf(const std::string& configId) const;
    void OnReceivePowerupModel(const Message& message);

    LabBoxModel m_labBoxModel;
    std::vector<LabPowerupModel> m_powerupModels;
    std::vector<PowerupUpgradeViewModel> m_ModelToLevelup;
    bool m_animationFinished = false;
    CustomDouble m_rubies;
    CustomDouble m_purpleGems;
};

} // namespace Tavrelo::Game
