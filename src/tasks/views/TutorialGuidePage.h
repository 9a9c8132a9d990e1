#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TutorialGuideType.h"

namespace Tavrelo::Game {

// Explains one feature in a few pictures, each with a sentence.
class TutorialGuidePage : public BasePage {
public:
    // The close button runs the action; the back key does not.
    static void OpenTutorialGuidePage(TutorialGuideType type, Action closeAction = {});

    UIType GetUIType() const override { return UIType::TutorialGuideCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    void UpdateComs();
    void Turn(int pictures);
    void OnCloseClicked();
    // The back key closes without the close action.
    void Close();
    const std::string& PictureBundle() const;

    TutorialGuideType m_currentType = TutorialGuideType::UnlockPlants;
    int m_currentFrameCount = 1;
};

} // namespace Tavrelo::Game
