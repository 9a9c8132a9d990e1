#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "home/views/cell/PlantCellStyle.h"
#include "state/rules/PlantModel.h"
#include "state/rules/SynthesisConfig.h"

#include <optional>

namespace Tavrelo::Localization {
class LocalizationService;
}

namespace Tavrelo::Game {

class PlantCellAnimator;
class PlantCellContentCurveLayoutGroup;
class PlantCellSlotView;

// One plant in the garden, with its bubble, labels and buttons. All that it draws follows from its style.
class PlantCellContentView : public BaseBehaviour {
public:
    // Null while the cell lies in the pool.
    const PlantPtr& GetPlantModel() const { return m_PlantModel; }
    void SetPlantModel(PlantPtr plant, bool updateContentsNow);
    void Clear() { SetPlantModel(nullptr, false); }
    // Null while the cell is carried.
    PlantCellSlotView* slotView() const;
    int slotViewOriginalIndex() const;
    Node& PlantGroupRectTransform() const { return Child("plant"); }

    EnumPositionSideType PositionSideType() const { return m_PositionSideType; }
    void SetPositionSideType(EnumPositionSideType side) { m_PositionSideType = side; }

    // The style
    PlantCellStyle CellStyle() const { return m_CellStyle; }
    void SetCellStyle(PlantCellStyle style);
    // Takes the style that the plant has at rest, which folds the buttons.
    void UpdateCellStyle();

    // Drawing
    void UpdateViewContents();
    void ShowPicture(const PlantImageViewModel& picture);
    // The share of its own size at which a plant of that stage stands in a garden: at its own size a grown
    // plant would hide the one behind it.
    static float GardenScaleOf(int growthStage);
    void SetEmotion(EnumPlantEmotionType emotion);
    void UpdateDestinationIconWithSynthesisConfig(const std::optional<SynthesisConfig>& config);
    void DismissActionButtonsImmediately();
    void PlayGrowthCompleteAnimation();
    void PlaySynthesisingCompleteAnimation();

    // A press collects what the plant has stored; the tap that follows opens or folds its buttons.
    void OnPressed();
    void OnClicked();
    void OnCollectButtonClicked();
    void OnCollectButtonClickedForTutorial();
    // Collects without a touch, as the dinosaur does.
    void Harvest();

    // The buttons
    void OnInfoButtonClicked();
    void OnUnlockButtonClicked();
    void OnRubyBoostButtonClicked();
    void OnRubyVideoButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnLanguageChanged(LocalizationService& service);
    PlantCellAnimator& Animator() const;
    PlantCellContentCurveLayoutGroup& ActionFan() const;
    PlantCellStyle RestingStyle() const;
    bool HasOpenButtons() const;
    std::optional<CurrencyType> ProducedCurrency() const;

    void HandleCellStyleChangedTo(PlantCellStyle style, PlantCellStyle previous);
    void DrawStanding(PlantCellStyle previous);
    void DrawMerging();
    void DrawLocked();
    void DrawCarried();
    void HideContents();
    void ShowBubble(bool isFull);
    void UpdateActionButtonsContents();
    void RefillGrowthButtons();
    void PlayActionButtonsShowAnimation();
    void PlayActionButtonsDismissAnimation();
    void UpdateLabels();
    void UpdateTutorialLabels();
    void CollectWithFlyUp();

    PlantPtr m_PlantModel;
    PlantCellStyle m_CellStyle = PlantCellStyle::None;
    // The currency whose icon the bubble showed last.
    CurrencyType m_bubbleCurrencyType = CurrencyType::Energy;
    EnumPositionSideType m_PositionSideType = EnumPositionSideType::MiddleSide;
    // Where the template puts the fan of buttons.
    Vec2 m_actionFanPosition{0, 0};
};

} // namespace Tavrelo::Game
