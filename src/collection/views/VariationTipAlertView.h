#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// The bubble over a super plant in the nursery: what its next level needs and gives, and the offer to buy a
// chip with versatile ones. Any touch beside its button hides it, and goes no further.
class VariationTipAlertView : public BaseBehaviour, public PointerDownHandler {
public:
    // The plant is null while the player has no chip of it.
    void ShowTipAlert(Vec2 position, PlantPtr plantModel, const PlantConfig& plantConfig);
    void HideTipAlert() { GetNode().SetActive(false); }
    void OnPointerDown(const PointerEvent&) override { HideTipAlert(); }

protected:
    void OnCreate() override;

private:
    void UpdateContents();
    void ShowUnknown();
    void ShowNextLevel();
    void OnHintButtonClicked();

    PlantPtr m_plantModel;
    const PlantConfig* m_plantConfig = nullptr;
};

} // namespace Tavrelo::Game
