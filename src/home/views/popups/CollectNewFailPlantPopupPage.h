#pragma once

#include "home/views/popups/CollectNewPlantPopupPage.h"

namespace Tavrelo::Game {

// The popup's gloomy form: for a withered plant, and for the first sight of a world that is still dirty.
class CollectNewFailPlantPopupPage : public CollectNewPlantPopupPage {
public:
    UIType GetUIType() const override { return UIType::CollectNewFailPlantPopupViewCanvas; }
    void SetUIParams(const Params& params) override;

protected:
    void OnCloseButtonClicked() override { CloseAndResumeTutorials(); }
    void Celebrate() override {}
};

} // namespace Tavrelo::Game
