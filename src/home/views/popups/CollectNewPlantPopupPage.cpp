/*
 * Fills the popup for one of three modes, plays its entrance, and on closing decides what comes
 * next. SetUIParams stores the mode, and the later steps depend on it: which parts are shown,
 * which clip plays and which tutorial may follow. A tap or a share request starts the dismissal
 * clip, and the clip's end comes back as a message that runs OnCloseButtonClicked. Facts needed at
 * the end, such as the share request, the binding check and the level-up details, wait in fields
 * until then.
 */
#include "home/views/popups/CollectNewPlantPopupPage.h"

#include "app/rules/AppContext.h"
#include "app/views/prompts/FacebookAlertCanvas.h"
#include "energy/rules/DeviceBindingAlert.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "tasks/views/TutorialPage.h"
#include "ui/widgets/Sparkles.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CollectNewPlantPopupPage);

namespace {

// During the main tutorial the popup does not wait for a tap.
constexpr float TUTORIAL_POPUP_SECONDS = 3;

// The world's own bundle is tried first and the common sheets second, so a world without its own
// picture can still get one.
Sprite PictureOfWorld(const WorldConfig& world, const std::string& name) {
    const Sprite own = AssetManager::LoadSprite(world.WorldSheetsAssetBundleName(), name + "_RGB");
    return own ? own : AssetManager::LoadSprite("worlds/world_common_sheets", name + "_RGB");
}

} // namespace

BasePage::Navigations CollectNewPlantPopupPage::GetNavigations() {
    // This way out skips the dismissal clip. The call is virtual, so the gloomy popup runs its own
    // shorter handler.
    return {[this] { OnCloseButtonClicked(); }};
}

void CollectNewPlantPopupPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::View_Home_CollectNewPlantPopupDismissAnimationFinished, this,
              &CollectNewPlantPopupPage::OnCloseButtonClicked);
    WhenClicked("", &CollectNewPlantPopupPage::PerformDismissAnimation);
    WhenClicked("root/shareObject/ButtonShare", &CollectNewPlantPopupPage::OnClickShare);
}

void CollectNewPlantPopupPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    m_CollectType = params.Get<CollectPopupType>("CollectType");
    switch (m_CollectType) {
    case CollectPopupType::UnlockPlant:
        SetCollectPlantElement(params);
        AudioManager::Instance().PlayAudio(AudioType::CompleteUnlock);
        break;
    case CollectPopupType::CompleteWorld:
        SetWorldCompleteElement(params);
        AudioManager::Instance().PlayAudio(AudioType::CleaningCompletedPop);
        break;
    case CollectPopupType::LevelUp:
        SetUserLevelUpElement(params);
        AudioManager::Instance().PlayAudio(AudioType::LevelUp);
        break;
    }
    ProcessStateTrigger();
}

void CollectNewPlantPopupPage::ProcessStateTrigger() {
    // The clip's name is the text of the mode, so a renamed mode needs a clip of the same name on
    // root.
    Child<ClipPlayer>("root").Play(ToString(m_CollectType));
    CallAfter(0.3f, [this] { Celebrate(); });
}

void CollectNewPlantPopupPage::Celebrate() {
    const Vec2 middle = Child("root/photo").WorldPosition();
    Sparkles{.count = 26, .reach = 900, .size = 110, .picture = Sprite::Load("prefab_home/confetti_flower")}
        .Scatter(RootTransform(), middle);
    Sparkles{.count = 17, .reach = 700, .size = 84, .picture = Sprite::Load("ui_common_sheets/icon_star")}
        .Scatter(RootTransform(), middle);
}

void CollectNewPlantPopupPage::SetCollectPlantElement(const Params& params) {
    m_PlantConfigId = params.Get<std::string>("PlantConfigId");
    const PlantConfig& kind = *AppContext::Instance().GetPlantConfigForConfigId(m_PlantConfigId, false);
    m_isNeedBindingPopup = DeviceBindingAlert::displayPointers().CheckPoint(kind);
    if (params.Get<bool>("IsLevelUp")) {
        // These are the params for a second popup of this same class. They leave with the closed
        // message, and HomeDiscoveries may pass them to OpenUI, where CollectType leads to
        // SetUserLevelUpElement. Without a level-up the optional stays empty, which
        // OnCloseButtonClicked also checks.
        levelUpParams = Params{{"RewardPrices", params.Get<CurrencyPriceModel>("RewardPrices")},
                               {"Level", params.Get<int>("Level")},
                               {"CollectType", CollectPopupType::LevelUp}};
    }
    for (const char* part : {"root/ribbon", "root/photo/portrait", "root/photo/plant", "root/photo/Text"}) {
        SetActiveAt(part, true);
    }
    Child<PlantImageView>("root/photo/plant")
        .UpdateWithPlantViewModel(kind.GetPlantImageViewModel(1, EnumPlantEmotionType::Happy));
    SetTextAt("root/photo/Text", kind.Name());
    SetTextAt("root/ribbon/Text", Tr("home.popup.newcollection"));
    UpdateShareInfo();
    if (!Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main)) {
        AutoClose(TUTORIAL_POPUP_SECONDS);
    }
}

void CollectNewPlantPopupPage::UpdateShareInfo() {
    const bool isMainFinished = Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main);
    // Withered plants pass through here too, since the gloomy popup runs this same setup.
    const bool isWithered = AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(m_PlantConfigId);
    SetActiveAt("root/shareObject",
                !TutorialPage::OpenTutorialsOfNewKinds() && isMainFinished && !isWithered);
}

void CollectNewPlantPopupPage::AutoClose(float seconds) {
    // The handler is called directly, so a timed close plays no dismissal clip.
    CallAfter(seconds, [this] { OnCloseButtonClicked(); });
}

void CollectNewPlantPopupPage::SetWorldCompleteElement(const Params& params) {
    const WorldConfig& world =
        *AppContext::Instance().GetWorldConfigByID(params.Get<std::string>("WorldConfigId"));
    // True shows the finished card with the clear picture; false shows the new world's card with
    // the dirty one.
    const bool isClean = params.Get<bool>("IsCompleteWorld");
    Node& card = Child(isClean ? "root/photo/complete_world" : "root/photo/start_new_world");
    card.SetActive(true);
    card.Child<Image>("world_pic")
        .SetSprite(PictureOfWorld(world, isClean ? world.ClearImageName : world.DirtyImageName));
    card.Child<Text>("name").SetText(world.WorldName());
}

void CollectNewPlantPopupPage::SetUserLevelUpElement(const Params& params) {
    const auto reward = params.Get<CurrencyPriceModel>("RewardPrices");
    const int level = params.Get<int>("Level");
    SetActiveAt("root/photo/levelup", true);
    SetTextAt("root/photo/levelup/greengem/Text", std::to_string(level));
    SetTextAt("root/photo/levelup/Text_levelup", Tr("user.popup.levelUp.desc", level));
    for (const auto& [name, type] : {std::pair{"energy", CurrencyType::Energy},
                                     {"diamon", CurrencyType::Ruby},
                                     {"purplegem", CurrencyType::Purplegem}}) {
        // The names must match the nodes under rewards, in the same spelling. A reward of 5 Energy
        // and no Ruby shows energy and hides diamon.
        Node& item = Child("root/photo/levelup/rewards").Child(name);
        item.SetActive(reward[type] > 0);
        item.Child<Text>("Text").SetText(fmt::format("+{}", reward[type]));
    }
}

void CollectNewPlantPopupPage::PerformDismissAnimation() {
    // exchange returns the old value, so only the first call starts the clip. A second tap would
    // otherwise call Play again in the middle of it.
    if (!std::exchange(m_isDismissing, true)) {
        Child<ClipPlayer>("root").Play("DismissPage");
    }
}

void CollectNewPlantPopupPage::OnClickShare() {
    // The flag still counts if a dismissal is already running, because it is read only when the
    // page closes.
    isClickShareButton = true;
    PerformDismissAnimation();
}

void CollectNewPlantPopupPage::OnCloseButtonClicked() {
    const bool isDiscovery = m_CollectType == CollectPopupType::UnlockPlant;
    if (isDiscovery) {
        SendAlertClosedMessage();
    }
    if (isClickShareButton) {
        UIManager::Instance().OpenUI(UIType::ShareGameCanvas, {{"PlantConfig", m_PlantConfigId}});
    }
    // With a level-up pending, the music is left alone here. The level-up popup's own
    // levelUpParams stays empty, so that popup makes the check when it closes.
    if (!levelUpParams) {
        AudioManager::Instance().CheckAndExchangeBGMAfterClearWorld(false, true);
    }
    // CloseAndResumeTutorials has to stand first: with the operands swapped, a world or level-up
    // popup would return without closing. The prompts below are reached only after a discovery
    // that opened no tutorial.
    if (CloseAndResumeTutorials() || !isDiscovery) {
        return;
    }
    if (m_isNeedBindingPopup) {
        DeviceBindingAlert::OpenDeviceBindingAlert(false);
    } else if (Player().ShowLikeFacebookAlert()) {
        FacebookAlertCanvas::OpenFacebookRatePage();
    }
}

void CollectNewPlantPopupPage::SendAlertClosedMessage() {
    Send(MessageType::View_Plant_CollectedNewTypePlant_Closed,
         {{"PlantConfigId", m_PlantConfigId}, {"LevelUpInfo", levelUpParams}});
}

bool CollectNewPlantPopupPage::CloseAndResumeTutorials() {
    UserModel& model = Player().GetUserModel();
    // The message goes out while either tutorial is unfinished, so finishing Main alone does not
    // stop it.
    if (!model.HasTutorialFinished(TutorialPageMode::Main) ||
        !model.HasTutorialFinished(TutorialPageMode::UnlockWorld)) {
        Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "CollectionSuccess"}});
    }
    ClosePage();
    switch (m_CollectType) {
    case CollectPopupType::CompleteWorld:
        return TutorialPage::OpenTutorial(TutorialPageMode::UnlockWorld);
    case CollectPopupType::UnlockPlant:
        return TutorialPage::OpenTutorialsOfNewKinds();
    // A level-up has no tutorial of its own to open.
    default:
        return false;
    }
}

} // namespace Tavrelo::Game
