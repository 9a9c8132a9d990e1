/*
 * Copies a view model into the card's child nodes, setting each part on every call so that a
 * reused card keeps nothing from its last plant.
 */
#include "state/views/BasePlantElementView.h"

#include "engine/scene/Registry.h"
#include "state/rules/PlantConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BasePlantElementView);

void BasePlantElementView::UpdateContents(const BasePlantElementViewModel& viewModel) {
    using Style = BasePlantElementViewStyle;
    m_ViewModel = viewModel;
    // plantConfig is null by default and must be set before this call. The stored copy holds only
    // the pointer.
    NameText().SetText(viewModel.plantConfig->Name());
    QuantityText().SetText(viewModel.growthStageText);
    IconImage().Show(*viewModel.plantConfig, viewModel.growthStage);

    // At most one of the three bottom parts shows; IconOnly matches none.
    BottomEnergyPriceTransform().SetActive(viewModel.style == Style::EnergyPriceStyle);
    BottomEnergyPriceText().SetText(viewModel.priceText);
    BottomImageTransform().SetActive(viewModel.style == Style::CheckedStyle);
    BottomText().GetNode().SetActive(viewModel.style == Style::TextStyle);
    BottomText().SetText(viewModel.bottomTip);

    AddButton().SetInteractable(viewModel.addButtonEnabled);
    RemoveButton().GetNode().SetActive(viewModel.removeButtonEnabled);
}

AlphaChannelSplitableImage& BasePlantElementView::baseImage() const {
    return Child<AlphaChannelSplitableImage>("WhiteBoard/BaseImage");
}

} // namespace Tavrelo::Game
