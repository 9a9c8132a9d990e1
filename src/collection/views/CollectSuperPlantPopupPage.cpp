/*
 * Celebrates won super plants one at a time from a queue that lives outside the page. ShowNext
 * takes the first plant and fills the page; a tap starts the closing clips. When the receiver
 * hears their end it sends a message, and OnDismissed then shows the next plant or closes the
 * page. Sharing empties the queue first, so the same path ends in the share page.
 */
#include "collection/views/CollectSuperPlantPopupPage.h"

#include "app/rules/AppContext.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "tasks/views/TutorialPage.h"
#include "ui/widgets/Sparkles.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CollectSuperPlantPopupPage);
// The method is registered by this name so that it can be called by name; renaming only one side
// breaks the step from one plant to the next.
LUMFERN_COMPONENT(CollectSuperPlantPopupReceiver)
    .Method("OnDismissAnimationFinished", &CollectSuperPlantPopupReceiver::OnDismissAnimationFinished);

namespace {

struct WonSuperPlants {
    std::deque<const PlantConfig*> queue;
};

// By rarity.
constexpr std::array SUPER_BASES = {"common", "rare", "epic"};
// Indexed by the rarity's number, like the bases above, so both must keep the same order.
constexpr std::array SUPER_LIGHT_COLORS = {Color::FromRgb(0x2a8bff), Color::FromRgb(0xffc800),
                                           Color::FromRgb(0x814cff)};

} // namespace

void CollectSuperPlantPopupPage::OpenPopup(const std::vector<const PlantConfig*>& superPlants) {
    // The queue is filled before the page opens, because OnEnable shows the first plant straight
    // away.
    ViewModels().insert(ViewModels().end(), superPlants.begin(), superPlants.end());
    UIManager::Instance().OpenUI(UIType::CollectSuperPlantPopupViewCanvas);
}

std::deque<const PlantConfig*>& CollectSuperPlantPopupPage::ViewModels() {
    return Static<WonSuperPlants>().queue;
}

BasePage::Navigations CollectSuperPlantPopupPage::GetNavigations() {
    return {[this] {
        // Going back drops the plants still waiting and closes at once, without the closing clips.
        // The queue outlives the page, so what was left in it would appear at the next opening.
        ViewModels().clear();
        ClosePage();
    }};
}

void CollectSuperPlantPopupPage::OnEnable() {
    BasePage::OnEnable();
    isClickShareButton = false;
    WhenClicked("", &CollectSuperPlantPopupPage::Dismiss);
    WhenClicked("root/shareObject/ButtonShare", [this] {
        isClickShareButton = true;
        // With nothing left to show, OnDismissed closes the page and goes on to sharing the plant
        // now on show.
        ViewModels().clear();
        Dismiss();
    });
    Subscribe(MessageType::View_SuperPlantsAnimationDismiessed, this,
              &CollectSuperPlantPopupPage::OnDismissed);
    if (!ViewModels().empty()) {
        ShowNext();
    }
    AudioManager::Instance().PlayAudio(AudioType::CompleteUnlock);
}

void CollectSuperPlantPopupPage::ShowNext() {
    // This refers to the config itself, not to the queue's entry, so it stays valid after the pop.
    const PlantConfig& kind = *ViewModels().front();
    ViewModels().pop_front();
    const SuperPlantRarity rarity = DisplayAssets::GetVariationType(kind.Level);
    for (size_t base = 0; base < SUPER_BASES.size(); ++base) {
        SetActiveAt(fmt::format("root/photo/Super_base/{}", SUPER_BASES[base]),
                    base == size_t(ToInt(rarity)));
    }
    const std::vector<Node*> lights = Child("root/photo/Super_light").Children();
    for (size_t light = 0; light < std::min<size_t>(lights.size(), 3); ++light) {
        lights[light]->Require<Image>().SetColor(SUPER_LIGHT_COLORS.at(ToInt(rarity)));
    }
    currentPlantConfigID = kind.ConfigId;
    SetTextAt("root/photo/Text", kind.Name());
    Child<PlantImageView>("root/photo/plant").Show(kind, PlantModel::MAX_GROWTH_STAGE);
    // The tutorial call comes first and so runs for every plant shown. Sharing is offered only if
    // it answers false, the main tutorial is finished and the plant is not a withered one.
    SetActiveAt("root/shareObject",
                !TutorialPage::OpenTutorialsOfNewKinds() &&
                    Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) &&
                    !AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(kind.ConfigId));
    // Lets the next tap dismiss this plant.
    m_isDismissing = false;
    CallAfter(0.4f, [this] {
        Sparkles{
            .count = 30, .reach = 900, .size = 110, .picture = Sprite::Load("ui_common_sheets/icon_star")}
            .Scatter(RootTransform(), Child("root/photo").WorldPosition());
    });
}

void CollectSuperPlantPopupPage::Dismiss() {
    // The flag is set and its old value tested in one step, so a second tap during the clips does
    // not start them again.
    if (!std::exchange(m_isDismissing, true)) {
        Child<ClipPlayer>("root").Play("Disappear");
        Child<ClipPlayer>("ribbon").Play("Disappear");
    }
}

void CollectSuperPlantPopupPage::OnDismissed() {
    if (!ViewModels().empty()) {
        ShowNext();
        Child<ClipPlayer>("root").Play("CollectSuperPlantPopupRoot@present");
        Child<ClipPlayer>("ribbon").Play("CollectSuperPlantPopupRibbon@present");
        return;
    }
    ViewModels().clear();
    ClosePage();
    if (isClickShareButton) {
        // ShowNext took this plant off the queue, so its id comes from the copy kept in the page.
        UIManager::Instance().OpenUI(UIType::ShareGameCanvas, {{"PlantConfig", currentPlantConfigID}});
    }
}

void CollectSuperPlantPopupReceiver::OnDismissAnimationFinished() {
    Send(MessageType::View_SuperPlantsAnimationDismiessed);
}

} // namespace Tavrelo::Game
