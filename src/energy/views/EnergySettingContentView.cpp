/*
 * Lists the step sources and passes the player's choice on to StepSourceChoice. Rows send a
 * message when tapped; this view picks the option out of it, and the outcome returns through a
 * callback or one of the subscribed messages. Each of these ends in ForceUpdateContents, which
 * fetches the rows again, so no row is patched in place.
 */
#include "energy/views/EnergySettingContentView.h"

#include "energy/rules/EnergyModel.h"
#include "energy/rules/StepSourceChoice.h"
#include "energy/views/EnergySyncOptionCell.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergySettingContentView);

void EnergySettingContentView::OnCreate() {
    // Asked row by row, since a row's height depends on its source's state and on whether it is
    // selected.
    const auto sizeFor = [this](int row) {
        return Vec2(-50, EnergySyncOptionCell::HeightFor(m_viewModels.at(row)));
    };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<EnergySyncOptionCell>({.cell = "prefab_energy/EnergySyncOptionCell",
                                             .lineSpacing = 20,
                                             .itemSpacing = 20,
                                             .sizeFor = sizeFor},
                                            m_viewModels, &EnergySyncOptionCell::UpdateContents);
}

void EnergySettingContentView::OnEnable() {
    // A change of the pedometer's state and either result of a sync can alter what the rows say,
    // so all three rebuild the list.
    for (const MessageType type :
         {MessageType::Model_PedometerStateChanged, MessageType::Model_CollectedEnergyFromStepsSuccess,
          MessageType::Model_CollectedEnergyFromStepsFail}) {
        Subscribe(type, this, &EnergySettingContentView::ForceUpdateContents);
    }
    Subscribe(MessageType::View_EnergySyncOptionClicked, this,
              &EnergySettingContentView::OnEnergySyncOptionClicked);
    Subscribe(MessageType::View_Energy_SelectedIndexChanged, this,
              &EnergySettingContentView::ExchangeCellTarget);
    ForceUpdateContents();
    Send(MessageType::View_Energy_OnSharedTitleChanged, {{"HideFlag", true}});
}

void EnergySettingContentView::ForceUpdateContents() {
    m_viewModels = StepSourceChoice::List();
    // A full reload, not a refill of the visible cells, because the heights may have changed along
    // with the contents.
    m_list.Reload();
}

void EnergySettingContentView::OnEnergySyncOptionClicked(const Message& message) {
    // The list is rebuilt from the callback, when Choose reports back, and not straight after the
    // call.
    StepSourceChoice::Choose(message.Get<EnergySyncOptionCellViewModel>("ViewModel").sync.syncOption,
                             Guard(this, [this] { ForceUpdateContents(); }));
}

void EnergySettingContentView::ExchangeCellTarget(const Message& message) {
    const auto option = static_cast<EnergySyncOptions>(message.Get<int>("Option"));
    // An option that isn't among the rows is ignored, so this message can't select a source the
    // list doesn't show.
    if (std::ranges::any_of(m_viewModels,
                            [option](const auto& row) { return row.sync.syncOption == option; })) {
        // Stored before the rebuild, as the rows read the selected option from the model.
        Player().GetUserModel().GetEnergyModel().SelectedOption = option;
        ForceUpdateContents();
    }
}

} // namespace Tavrelo::Game
