/*
 * Draws one offer and carries out the exchange when its card is tapped. UpdateComponent keeps the
 * model and derives three looks from StepOffers: locked, affordable and too dear. A tap asks
 * StepOffers again instead of trusting the look, then reports a locked offer, converts the steps
 * or plays a refusal. Afterwards it asks the grid to refresh its cards.
 */
#include "energy/views/EnergyProductionCellView.h"

#include "energy/rules/StepOffers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/Sparkles.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyProductionCellView)
    .Method("ButtonClickedForTutorial", &EnergyProductionCellView::ButtonClickedForTutorial);

namespace {

Sprite IconSwicher(std::string_view spriteName) {
    return AssetManager::LoadSprite("ui_energy_sheets", spriteName);
}

} // namespace

void EnergyProductionCellView::OnCreate() {
    WhenClicked("BackgroundPanel", &EnergyProductionCellView::OnButtonClicked);
}

void EnergyProductionCellView::UpdateComponent(const EnergyProductionCellModel& model) {
    // Kept for later taps and for laying out the cost, which both read the member.
    m_ViewModel = model;
    const bool isLocked = StepOffers::IsLocked(model);
    const bool isAffordable = StepOffers::IsAffordable(model);
    const Color tint = isLocked ? Color::FromBytes(128, 128, 128) : Color::White();
    // A locked offer hides its name, and further down its worth and cost as well.
    SetTextAt("Title", UpperCaseText(Tr(isLocked ? "common.unknown" : model.ItemConfig.name)));
    SetColorAt("BackgroundPanel", tint);
    SetSpriteAt("BackgroundPanel/ElementsPanel/Image", IconSwicher(model.ItemConfig.spritePath));
    SetColorAt("BackgroundPanel/ElementsPanel/Image", tint);
    SetActiveAt("BackgroundPanel/ElementsPanel/Glow", isAffordable);
    SetActiveAt("BackgroundPanel/ElementsPanel/Lock", isLocked);

    SetActiveAt("BackgroundPanel/ElementsPanel/Value", !isLocked);
    SetTextAt("BackgroundPanel/ElementsPanel/Value", fmt::format("X{}", model.EnergyWorth));
    SetActiveAt("BackgroundPanel/ElementsPanel/BottomPanel", !isLocked);
    SetSpriteAt("BackgroundPanel/ElementsPanel/BottomPanel",
                Sprite::Load(isAffordable ? "kit/button_green" : "kit/row"));
    // An affordable cost is written out in full, any other in the short form.
    SetTextAt("BackgroundPanel/ElementsPanel/BottomPanel/Text",
              isAffordable ? model.StepsCosts.ToString() : RichText::Short(model.StepsCosts));
    // The panel with the shoe and the cost is hidden on a locked card, so there is nothing to lay
    // out.
    if (!isLocked) {
        ResetComponentSize();
    }
}

// Centres the shoe and the cost together, taking each character of the cost as 21 wide.
void EnergyProductionCellView::ResetComponentSize() {
    constexpr float CHARACTER_WIDTH = 21;
    constexpr float GAP = 10;
    Node& shoe = Child("BackgroundPanel/ElementsPanel/BottomPanel/Image");
    const float shoeWidth = shoe.Width();
    const float costWidth = CHARACTER_WIDTH * static_cast<float>(m_ViewModel.StepsCosts.ToString().size());
    // For a shoe 40 wide and the cost "2500", the cost takes 84 and half is 62. The shoe's centre
    // goes to -42 and the text's to 62 - 42 + 10 = 30, so the gap moves the text alone.
    const float half = (shoeWidth + costWidth) / 2;
    shoe.SetAnchoredPosition({-(half - shoeWidth / 2), 0});
    Child("BackgroundPanel/ElementsPanel/BottomPanel/Text")
        .SetAnchoredPosition({half - costWidth / 2 + GAP, 0});
}

void EnergyProductionCellView::OnButtonClicked() {
    if (StepOffers::IsLocked(m_ViewModel)) {
        Send(MessageType::View_Energy_NotEnoughSteps, {{"Config", m_ViewModel.ItemConfig}});
    } else if (StepOffers::IsAffordable(m_ViewModel)) {
        Player().ConvertSteps(m_ViewModel.CellType, m_ViewModel.StepsCosts, m_ViewModel.EnergyWorth);
        Celebrate();
    } else {
        Sibling<ClipPlayer>().Play("refuse");
    }
    // Sent after all three outcomes; after an exchange, other cards may have become too dear too.
    Send(MessageType::View_EnergyInfoCellsUpdate);
}

void EnergyProductionCellView::Celebrate() {
    // Types other than Energy and Diamond take the purple gem's icon.
    const std::string_view currency = m_ViewModel.CellType == ProductionType::Energy    ? "icon_energy"
                                      : m_ViewModel.CellType == ProductionType::Diamond ? "icon_diamond"
                                                                                        : "icon_purplegem";
    Sibling<ClipPlayer>().Play("pay");
    AudioManager::Instance().PlayAudio(AudioType::SellPlant);
    // Scattered from the picture's place but under the root node, so the sparkles aren't children
    // of the card.
    Sparkles{.count = 14, .reach = 280, .picture = IconSwicher(currency)}.Scatter(
        GetNode().Root(), Child("BackgroundPanel/ElementsPanel/Image").WorldPosition());
}

} // namespace Tavrelo::Game
