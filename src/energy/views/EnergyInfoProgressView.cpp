/*
 * Shows the stored steps as a bar, a jar and a line of text, all read anew from the model and
 * StepOffers at each update. The message about changed progress carries no figures for it; it only
 * prompts another reading.
 */
#include "energy/views/EnergyInfoProgressView.h"

#include "energy/rules/EnergyModel.h"
#include "energy/rules/StepOffers.h"
#include "energy/views/StepsJarView.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyInfoProgressView);

void EnergyInfoProgressView::OnEnable() {
    Subscribe(MessageType::View_Energy_OnInfoProgressChanged, this, [this] {
        UpdateProgress();
        // Cheering belongs to a change alone; enabling the view updates the figures without it.
        Child<StepsJarView>("energyProgress/jar").Cheer();
    });
    UpdateProgress();
}

void EnergyInfoProgressView::UpdateProgress() {
    const CustomDouble steps = Player().GetUserModel().GetEnergyModel().TotalSteps;
    Child<ProgressBar>("energyProgress/progress/bar/progressBar").SetProgress(StepOffers::Fullness());
    Child<StepsJarView>("energyProgress/jar").PourTo(StepOffers::Fullness());
    SetTextAt("energyProgress/progress/text",
              StringCustomFormat::CustomFormat(UpperCaseText(Tr("energy.info.storage")),
                                               fmt::format("<color=#9CDD36>{}</color>", steps),
                                               StepOffers::Capacity()));
}

} // namespace Tavrelo::Game
