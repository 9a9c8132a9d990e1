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
LUMFERN_COMPONENT(CollectSuperPlantPopupReceiver)
    .Method("OnDismissAnimationFinished", &CollectSuperPlantPopupReceiver::OnDismissAnimationFinished);

namespace {

struct WonSuperPlants {
    std::deque<const PlantConfig*> queue;
};

// By rarity.
constexpr std::array SUPER_LIGHT_COLORS = {Color::FromRgb(0x2a8bff), Color::FromRgb(0xffc800),
                                           Color::FromRgb(0x814cff)};

} // namespace

void CollectSuperPlantPopupPage::OpenPopup(const std::vector<const PlantConfig*>& superPlants) {
    ViewModels().insert(ViewModels().end(), superPlants.begin(), superPlants.end());
    UIManager::Instance().OpenUI(UIType::CollectSuperPlantPopupViewCanvas);
}

std::deque<const PlantConfig*>& CollectSuperPlantPopupPage::ViewModels() {
    return Static<WonSuperPlants>().queue;
}

BasePage::Navigations CollectSuperPlantPopupPage::GetNavigations() {
    return {[this] {
        ViewModels().clear();
        ClosePage();
    }};
}

void CollectSuperPlantPopupPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::View_SuperPlantsAnimationDismiessed, this,
              &CollectSuperPlantPopupPage::OnDismissed);
    WhenClicked("", &CollectSuperPlantPopupPage::Dismiss);
    WhenClicked("root/shareObject/ButtonShare", [this] {
        isClickShareButton = true;
        ViewModels().clear();
        Dismiss();
    });
    if (!ViewModels().empty()) {
        ShowNext();
    }
}

void CollectSuperPlantPopupPage::ShowNext() {
    const PlantConfig& kind = *ViewModels().front();
    ViewModels().pop_front();
    currentPlantConfigID = kind.ConfigId;
    SetTextAt("root/photo/Text", kind.Name());
    SetTextAt("root/photo/rarity", Tr(DisplayAssets::GetVariationPlantLevelKey(kind.Level)));
    Child<PlantImageView>("root/photo/plant").Show(kind, PlantModel::MAX_GROWTH_STAGE);
    SetSpriteAt("root/photo/Super_base", DisplayAssets::GetPlantBaseSprite(
                                             PlantConfig::GetCellSlotBaseStyleByLevel(kind.Level), nullptr));
    for (const char* tinted : {"root/photo/Super_light/glow", "root/photo/rarity"}) {
        Child<Image>(tinted).SetColor(SUPER_LIGHT_COLORS.at(kind.Level - 1));
    }
    SetActiveAt("root/shareObject",
                !TutorialPage::OpenTutorialsOfNewKinds() &&
                    Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) &&
                    !AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(kind.ConfigId));

    m_isDismissing = false;
    Child<ClipPlayer>("root").Play("present");
    AudioManager::Instance().PlayAudio(AudioType::CompleteUnlock);
    CallAfter(0.4f, [this] {
        Sparkles{
            .count = 30, .reach = 900, .size = 110, .picture = Sprite::Load("ui_common_sheets/icon_star")}
            .Scatter(RootTransform(), Child("root/photo").WorldPosition());
    });
}

void CollectSuperPlantPopupPage::Dismiss() {
    if (!std::exchange(m_isDismissing, true)) {
        Child<ClipPlayer>("root").Play("Disappear");
    }
}

void CollectSuperPlantPopupPage::OnDismissed() {
    if (!ViewModels().empty()) {
        ShowNext();
        return;
    }
    ClosePage();
    if (isClickShareButton) {
        UIManager::Instance().OpenUI(UIType::ShareGameCanvas, {{"PlantConfig", currentPlantConfigID}});
    }
}

void CollectSuperPlantPopupReceiver::OnDismissAnimationFinished() {
    Send(MessageType::View_SuperPlantsAnimationDismiessed);
}

} // namespace Tavrelo::Game
