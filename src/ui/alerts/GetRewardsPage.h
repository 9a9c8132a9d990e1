#pragma once

#include "engine/anim/Tween.h"
#include "framework/BasePage.h"
#include "state/rules/GetRewardsModel.h"

#include <string>

namespace Tavrelo::Game {

// Shows what the player has just been granted: a seed bag's contents, currencies and chips. A tap finishes
// the opening if it still plays, and otherwise closes the page.
class GetRewardsPage : public BasePage {
public:
    // The title is a text key; without one the page has its usual title.
    static void OpenPackageAlert(const GetRewardsModel& model, const std::string& title = {});

    UIType GetUIType() const override { return UIType::GetRewardsCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;
    void OnButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    // The opening: the package rises, then the title and the contents unfold.
    void DisplaySeedsPackage();
    Tween DisplayTitle(float seconds);
    Tween DisplayContants(float seconds);

    void UpdateContents();
    void UpdateCurrency(const CurrencyPriceModel& amounts);
    void RefreshCurrency(CustomDouble amount, std::string_view column);
    Routine OnProcessClose();

    GetRewardsModel m_model;
    Sequence m_opening;
    // Runs for as long as a closing tap is too early.
    RoutineHandle m_firstLook;
    RoutineHandle m_processClose;
};

} // namespace Tavrelo::Game
