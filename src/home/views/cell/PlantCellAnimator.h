#pragma once

#include "engine/anim/Tween.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/PlantEnums.h"

namespace Tavrelo {
class ClipPlayer;
}

namespace Tavrelo::Game {

class PlantCellContentView;
class PlantImageView;

// The motion of a plant's cell. The merge and level-up effects are clips, whose events move the plant, the
// merge stone and the base.
class PlantCellAnimator : public BaseBehaviour {
public:
    // The idle sway.
    void PlayWaveAnimation();
    void PauseWaveAnimation();

    // A tapped plant rises from its base and shows its growth label.
    void PlayPlantClickAnimation(bool click);
    // Its picture is not fully opaque.
    bool IsPlantImageDisappeared() const;
    void FadeLabelTo(std::string_view label, float alpha);
    void FadeBaseTo(float alpha);

    // A merge: the stone appears (1) and whirls (2), gives way to the plant (3), and stars burst (4). Each
    // odd phase leads into the next by itself.
    void PlaySynthesisingAnimation_Phase1();
    void PlaySynthesisingAnimation_Phase3();
    void PlayGrowthCompleteAnimation();
    // Ends the effect, and shows the plant in place of the stone.
    void StopEffect();
    bool IsShowingStone() const;

    // Everything at rest, for the cell's next plant.
    void Reset();

protected:
    void OnCreate() override;

private:
    PlantCellContentView& Cell() const;
    PlantImageView& PlantImage() const;
    ClipPlayer& Effect() const;
    void PlayEffect(std::string_view clip, std::function<void()> then);
    void OnEffectEvent(const std::string& event);

    void PlaySynthesisingAnimation_Phase2();
    void PlaySynthesisingAnimation_Phase4();

    void ShowFace(int stage, EnumPlantEmotionType face);
    void FadePlantTo(float alpha);
    void PlayPlantJumpAnimation();
    void PlayPlantMoveUpAnimation();
    void PlayPlantMoveDownAnimation();
    void PlaySynthesisStoneImageAppearAnimation();
    void PlaySynthesisStoneImageDisappearAnimation();
    void PlayLevelUpTextMoveUpAnimation();

    Tween m_WaveSequence;
};

} // namespace Tavrelo::Game
