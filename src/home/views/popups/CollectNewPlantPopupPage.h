#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "state/rules/LevelEnums.h"

#include <optional>

namespace Tavrelo::Game {

// Celebrates a new kind of plant, a world or a new level. Its rewards were paid before it opened.
class CollectNewPlantPopupPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::CollectNewPlantPopupViewCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;
    virtual void OnCloseButtonClicked();
    virtual void Celebrate();

    // Closes the page and lets the tutorials go on. True when one was opened.
    bool CloseAndResumeTutorials();

private:
    void SetCollectPlantElement(const Params& params);
    void SetWorldCompleteElement(const Params& params);
    void SetUserLevelUpElement(const Params& params);
    void UpdateShareInfo();
    // Plays the entrance of the popup's mode.
    void ProcessStateTrigger();

    void PerformDismissAnimation();
    void OnClickShare();
    void AutoClose(float seconds);
    void SendAlertClosedMessage();

    CollectPopupType m_CollectType = CollectPopupType::UnlockPlant;
    std::string m_PlantConfigId;
    // For the level-up popup that follows the discovery.
    std::optional<Params> levelUpParams;
    bool m_isNeedBindingPopup = false;
    bool m_isDismissing = false;
    bool isClickShareButton = false;
};

} // namespace Tavrelo::Game
