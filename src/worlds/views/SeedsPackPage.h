#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct SeedBagModel;

// Shows what a seed bag held. The bag has been opened, and so credited, before.
class SeedsPackPage : public BasePage {
public:
    static void OpenPackageAlert(std::shared_ptr<SeedBagModel> seedBag, const std::string& worldId);

    UIType GetUIType() const override { return UIType::SeedsPackageCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnFirstFrame() override;

private:
    Routine DisplaySeedsPackage();
    Routine DisplayTitle();
    Routine DisplayContants();
    void ShowTitle();
    // Lets a tap close the page and deals the cards.
    void ShowContants();
    void UpdateContents();
    // Skips what is left of the opening, or else closes.
    void OnButtonClicked();
    Routine ProcessClose(float delay);

    std::shared_ptr<SeedBagModel> m_bag;
    std::string m_worldID;
    double m_startTime = 0;
    RoutineHandle m_displayPackage;
    RoutineHandle m_displayTitle;
    RoutineHandle m_displayContants;
    RoutineHandle m_processClose;
};

} // namespace Tavrelo::Game
