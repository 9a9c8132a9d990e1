#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(BasePlantElementViewStyle, EnergyPriceStyle, CheckedStyle, TextStyle, IconOnly);

struct BasePlantElementViewModel {
    BasePlantElementViewStyle style = BasePlantElementViewStyle::IconOnly;
    const PlantConfig* plantConfig = nullptr;
    int growthStage = 0;
    std::string growthStageText;
    std::string priceText;
    std::string bottomTip;
    bool addButtonEnabled = false;
    bool removeButtonEnabled = false;
};

// The plant card of order and nursery dialogs (prefab_common/PlantCard). The whole card is its add button.
class BasePlantElementView : public BaseBehaviour {
public:
    void UpdateContents(const BasePlantElementViewModel& viewModel);
    const BasePlantElementViewModel& ViewModel() const { return m_ViewModel; }

    Text& NameText() const { return Child<Text>("Name"); }
    Image& WhiteBoardImage() const { return Child<Image>("WhiteBoard"); }
    Button& AddButton() const { return Child<Button>("WhiteBoard"); }
    // The ground under the plant; hidden until a page shows it.
    AlphaChannelSplitableImage& baseImage() const;
    PlantImageView& IconImage() const { return Child<PlantImageView>("WhiteBoard/PlantImageView"); }
    Button& RemoveButton() const { return Child<Button>("WhiteBoard/PlantImageView/RemoveButton"); }
    Text& QuantityText() const { return Child<Text>("WhiteBoard/PlantImageView/QuantityText"); }

    // Under the card: a check mark, a short text or a price.
    Node& BottomTipTransform() const { return Child("WhiteBoard/PlantImageView/BottomTip"); }
    Node& BottomImageTransform() const { return BottomTipTransform().Child("BottomImage"); }
    Text& BottomText() const { return BottomTipTransform().Child<Text>("BottomText"); }
    Node& BottomEnergyPriceTransform() const { return BottomTipTransform().Child("BottomEnergyPrice"); }
    Image& BottomCurrencyImage() const { return BottomEnergyPriceTransform().Child<Image>("CurrencyImage"); }
    Text& BottomEnergyPriceText() const { return BottomEnergyPriceTransform().Child<Text>("PriceText"); }

private:
    BasePlantElementViewModel m_ViewModel;
};

} // namespace Tavrelo::Game
