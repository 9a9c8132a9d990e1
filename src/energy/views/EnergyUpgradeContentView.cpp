/*
 * Shows the present container level, what the next one adds and its price, and sells it.
 * UpdateContents redraws all of it from the player's state and runs on enabling, on three kinds of
 * message and after a purchase, so nothing is cached here. The button leads to StepOffers, whose
 * callback comes back to OnUpgraded for the celebration. Enabling also asks the tabs view, by
 * message, to show the shared description.
 */
#include "energy/views/EnergyUpgradeContentView.h"

#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "energy/rules/StepOffers.h"
#include "energy/views/StepsJarView.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/views/CommonUpdateButton.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Sparkles.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyUpgradeContentView);

namespace {

int PresentContainerLevel() {
    return Player().GetUserModel().GetEnergyModel().StepsCollectionLevel;
}

} // namespace

void EnergyUpgradeContentView::OnEnable() {
    for (const MessageType type :
         {MessageType::View_Energy_EnergyStateChanged, MessageType::Model_CurrencyChanged,
          MessageType::Model_CollectedEnergyFromStepsSuccess}) {
        Subscribe(type, this, &EnergyUpgradeContentView::UpdateContents);
    }
    UpdateContents();
    Button& button = UpgradeButton();
    // Enabling happens more than once, so the old handler goes before the new one is added.
    // Otherwise handlers would pile up and one tap would start several purchases.
    button.onClick.Remove(this);
    button.onClick.Add(this,
                       [this] { StepOffers::BuyLargerContainer(Guard(this, [this] { OnUpgraded(); })); });
    Send(MessageType::View_Energy_OnSharedTitleChanged, {{"HideFlag", true}});
}

void EnergyUpgradeContentView::UpdateContents() {
    ShowCapacity();
    ShowShelf();
    const bool isLargest = Player().IsStepsReachedMax();
    SetActiveAt("MaxLevelTip", isLargest);
    SetActiveAt("UpdateButton", !isLargest);
    // The price of a next level is asked for only while there is one to buy.
    if (!isLargest) {
        const CurrencyPriceModel price = Player().GetNeededEnergyForUpgradeStepsContainer();
        CommonUpdateButton& button = UpgradeButton();
        button.UpdateComponents(CommonUpdateButton::PageType::Energy, price);
        button.MarkUnaffordable(price);
    }
}

CommonUpdateButton& EnergyUpgradeContentView::UpgradeButton() {
    return CommonUpdateButton::PlacedIn(Child("UpdateButton"));
}

void EnergyUpgradeContentView::ShowCapacity() {
    const EnergyModelDatabase& levels = EnergyModelDatabase::Instance();
    const CustomDouble now = StepOffers::Capacity();
    const CustomDouble next = levels.GetMaxStepsValueByLevel(PresentContainerLevel() + 1);
    // Both phases are shares of the largest container there is, not of the next one. With 1000
    // now, 1500 next and 10000 at most, the bar gets 0.1 and 0.15, and the text below gets 1000
    // and the gain of 500.
    Child<ProgressBar_ThreePhase>("energyProgress/progress/bar/progressBar")
        .SetProgress(static_cast<float>(now / levels.GetMaxSteps()),
                     static_cast<float>(next / levels.GetMaxSteps()));
    const std::string format =
        Tr(Player().IsStepsReachedMax() ? "energy.upgrade.energyLimit.max" : "energy.upgrade.energyLimit");
    // Upper-cased whole, its markup too, which the text reads in any case.
    SetTextAt("energyProgress/progress/text",
              UpperCaseText(StringCustomFormat::CustomFormat(
                  format, fmt::format("<color=#9CDD36FF>{}</color>", now), CustomDouble(next - now))));
}

void EnergyUpgradeContentView::ShowShelf() {
    const int level = PresentContainerLevel();
    Node& jar = Child("stage/jar");
    // The jar grows with its level: level 3 gives 1.22 + 0.21 = 1.43.
    jar.SetLocalScale(1.22f + 0.07f * static_cast<float>(level));
    // PourTo starts from the fill the jar has at the moment, so a refresh during a pour carries on
    // from there without a jump.
    jar.Require<StepsJarView>().PourTo(StepOffers::Fullness());
    for (Node* star : Child("stage/stars").ChildSpan()) {
        // Sibling indices start at 0, so level 2 lights the stars 0 and 1. The order of the stars
        // in the scene is therefore the order in which they light up.
        star->Require<Image>().SetSprite(Sprite::Load(star->SiblingIndex() < level
                                                          ? "ui_common_sheets/icon_star"
                                                          : "ui_common_sheets/icon_star_empty"));
    }
}

void EnergyUpgradeContentView::OnUpgraded() {
    // The redraw comes first, so that the jar already has its new scale when the sparkles take
    // their centre from it.
    UpdateContents();
    Child<StepsJarView>("stage/jar").Cheer();
    AudioManager::Instance().PlayAudio(AudioType::Growth);
    Sparkles{.count = 20, .reach = 420, .size = 90, .picture = Sprite::Load("ui_common_sheets/icon_star")}
        .Scatter(Child("stage"), Child("stage/jar").WorldRect().Center());
}

} // namespace Tavrelo::Game
