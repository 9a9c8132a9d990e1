#pragma once

#include "framework/BasePage.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

// A postcard of the plant "PlantConfig" and the day's steps, which shares a picture of itself and closes.
class ShareGamePage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::ShareGameCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(true); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowPlant(const std::string& plantConfigId);
    void OnGetStepCountToday(const Message& message);
    void OnShareGameButtonClicked();
    void OnShareTrigger();
};

} // namespace Tavrelo::Game
