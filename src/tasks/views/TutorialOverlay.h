#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TutorialStepConfig.h"

namespace Tavrelo::Game {

class TutorialAnimationView;

// What a tutorial looks like: the guide's dialog, the shade with its lit spot, the hand, and the layers that
// decide where a touch goes.
class TutorialOverlay : public BaseBehaviour {
public:
    // The dialog
    void UpdateDailogLocation(const TutorialStepConfig& step);
    void HideDialog();

    // Each of these replaces the one before. PointAt may be called every frame, to follow what moves.
    void PointAt(const Node& target, const TutorialStepConfig& step);
    void ShowDrag(const Node& from, const Node& to, const TutorialStepConfig& step);
    void OfferTapAnywhere();
    void BlockTouches();
    void LetTouchesThrough();
    // Takes the hand and the clickable area away, and leaves the shade for the next step.
    void EndStep();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    TutorialAnimationView& Hand() const;
    Rect AreaOf(const Node& node) const;
    void PatchSizeAndPos(const Rect& area, Node& node) const;
    void PatchPos(const Node& target, const TutorialStepConfig& step) const;
    void PlaceStage(TutorialDescLocation place);
    void SwitchLayers(bool button, bool root, bool home);
    void Shade(float strength, const Rect& litArea);

    // Where the shade is heading.
    float m_shadeStrength = 0;
    Rect m_litArea;
    // A window that changes its shape moves every target at once, and the shade jumps with them.
    Vec2 m_screenSize;
};

} // namespace Tavrelo::Game
