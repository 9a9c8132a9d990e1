#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The achievements on a page of their own, which the world page opens.
class TaskAchievementPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::AchievementCanvas; }

protected:
    void OnCreate() override;

private:
    void OnClickCloseButton();
};

} // namespace Tavrelo::Game
