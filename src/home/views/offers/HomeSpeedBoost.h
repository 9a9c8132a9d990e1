#pragma once

#include "home/views/HomePart.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {

// The speed boost on home: its bar button with the countdown, the rushing sky and the music.
class HomeSpeedBoost : public HomePart {
public:
    void UpdateContents() override;
    void OnPlantUnlockSuccess() override { UpdateContents(); }
    void OnBarButtonClicked(EnumTagType tag) override;

protected:
    void OnEnable() override;

private:
    TopBarButton& BoostButton() const;
    Image& Sky() const;
    void UpdateBoostTimerBarButtonBadge();
    void ShowTimeLeft();
    void OnBoostTimerStart();
    void OnBoostTimerEnd();
    Routine RushSky();

    RoutineHandle m_SkySpeedboostAnimationCoroutine;
};

} // namespace Tavrelo::Game
