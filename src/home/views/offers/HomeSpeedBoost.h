#pragma once

#include "home/views/HomePart.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {

// The speed boost on home: its bar button with the countdown, the rushing sky and the music.
class HomeSpeedBoost : public HomePart {
public:
    void UpdateContents() override { UpdateBoostTimerBarButton(); }
    void OnPlantUnlockSuccess() override { UpdateBoostTimerBarButton(); }
    void OnBarButtonClicked(EnumTagType tag) override;
    void AddTimerListeners() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TopBarButton& BoostButton() const;
    Image& Sky() const;

    // The button
    void UpdateBoostTimerBarButton();
    void UpdateBoostTimerBarButtonBadge();
    void OnSpeedBoostTimerEvent();
    void AddCountdownListener();
    void OnBoostTimerBarButtonClicked();
    void OnBoostTimerCoolDownEnd();

    // A running boost
    void OnBoostTimerStart();
    void OnBoostTimerResume();
    void OnBoostTimerEnd();
    void StartSkySpeedboostAnimation();
    void StopThenHideSkySpeedboost();
    Routine RushSky();

    RoutineHandle m_SkySpeedboostAnimationCoroutine;
};

} // namespace Tavrelo::Game
