#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// Tells how many steps a sync brought, and offers a video for a fifth more.
class StepsCollectionAlertPage : public BasePage {
public:
    // For steps that have just been credited. Tutorials come first, and then nothing shows; a popup already
    // showing stays as it is.
    static void Announce(int steps);
    // The popup's parameters for the credit of got steps that has just been made.
    static Params MakeParams(CustomDouble got, int extraGot);

    UIType GetUIType() const override { return UIType::StepsCollectionCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;
    void OnButtonClickedForTutorial() { ClosePage(); }

protected:
    void OnEnable() override;

private:
    void UpdateButtonComponent(bool isShowAdsButton);
    void OnADVideoAvailabilityChanged();
    void OnButtonClicked();
    void OnButtonWatchAdClicked();

    int m_ExtraGot = 0;
};

} // namespace Tavrelo::Game
