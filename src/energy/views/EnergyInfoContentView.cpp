/*
 * Fills the grid of offers and keeps it in step with the player's balance. OnCreate ties the list
 * to the cell type, and OnEnable subscribes and then takes fresh offers from StepOffers. A tap on
 * a card comes back here as a message: one asks for the cards to be refreshed, another for an
 * alert about a locked offer.
 */
#include "energy/views/EnergyInfoContentView.h"

#include "energy/rules/StepOffers.h"
#include "energy/views/EnergyProductionCellView.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyInfoContentView);

void EnergyInfoContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<EnergyProductionCellView>({.cell = "prefab_energy/EnergyProductionCell",
                                                 .size = {269, 362},
                                                 .insets = {.top = 50, .bottom = 20},
                                                 .lineSpacing = 50,
                                                 .itemSpacing = 30},
                                                m_ViewModels, &EnergyProductionCellView::UpdateComponent);
    m_list.Reload();
}

void EnergyInfoContentView::OnEnable() {
    Subscribe(MessageType::Model_CollectedEnergyFromStepsSuccess, this,
              &EnergyInfoContentView::OnCurrencyChanged);
    Subscribe(MessageType::View_Energy_NotEnoughSteps, this, &EnergyInfoContentView::OnNotEnoughSteps);
    Subscribe(MessageType::View_EnergyInfoCellsUpdate, this, &EnergyInfoContentView::UpdateContents);
    // Needed besides the subscriptions, because the steps may have changed before this view was
    // enabled.
    UpdateContents();
    // The tab of step sources sends true in the same place, so the tab enabled last decides
    // whether the shared title is hidden.
    Send(MessageType::View_Energy_OnSharedTitleChanged, {{"HideFlag", false}});
}

// The offers never change places, so their cards stay and a run of quick taps is not broken.
void EnergyInfoContentView::UpdateContents() {
    SetTextAt("TipText", UpperCaseText(Tr("energy.info.desc")));
    m_ViewModels = StepOffers::List();
    m_list.RefillVisible();
}

void EnergyInfoContentView::OnCurrencyChanged() {
    // A credit also changes the fill level, which another view draws and refreshes on this
    // message.
    Send(MessageType::View_Energy_OnInfoProgressChanged);
    UpdateContents();
}

void EnergyInfoContentView::OnNotEnoughSteps(const Message& message) {
    // The card that was tapped sends its configuration along, and its cost in steps completes the
    // hint.
    const auto config = message.Get<EnergyProductionConfig>("Config");
    Params params =
        AlertPage::MakeParams(Tr("energy.unlock.title"), Tr("energy.unlock.hint", config.stepsCost),
                              AlertPage::ButtonStyle::Single);
    // The game's own word, the same in every language.
    params.Add("LeftText", std::string("OKAY"));
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    AlertPage::Open(std::move(params));
}

} // namespace Tavrelo::Game
