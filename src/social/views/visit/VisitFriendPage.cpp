/*
 * Runs the page on which the player looks through another player's worlds. OnCreate puts one plant
 * cell into each grid slot, and SetUIParams then takes the friend's record, settles which world is
 * current and draws everything. From there the current world inside that shared record is the
 * page's state: SwitchWorld changes it, and UpdateComponent redraws plants, scenery, arrows, the
 * top bar and the explorer panel from it. Answers to friend requests run the same redraw.
 * SetUIParams must come before any redraw, because the drawing methods use the record without a
 * null check.
 */
#include "social/views/visit/VisitFriendPage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/views/WorldSceneView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/SocialLook.h"
#include "social/views/visit/FriendPlantCellContentView.h"
#include "social/views/visit/VisitExplorerPanel.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"
#include "ui/alerts/TinyTipsPage.h"
#include "ui/widgets/FixedGridLayoutGroup.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WaitingVisitFriendPage);
LUMFERN_COMPONENT(VisitFriendPage);

void WaitingVisitFriendPage::OnCreate() {
    WhenClicked("root/CloseButton", [this] { ClosePage(); });
}

void VisitFriendPage::OnCreate() {
    auto& grid = Child<FixedGridLayoutGroup>("root/ground/grid");
    grid.Reload();
    const auto cell = AssetManager::LoadAssetFromResources<Template>("UI/Ground/FriendPlantCellContent");
    for (const Ref<Node>& slot : grid.Children()) {
        // Cells are made once, here. Later redraws only fill, show or hide them, so changing
        // worlds creates no nodes.
        cell.Instantiate(slot.Get()).SetName("FriendPlantCellContent");
    }
    WhenClicked(CLOSE_BUTTON_PATH, &VisitFriendPage::OnCloseButtonClicked);
    WhenClicked("root/world_change_buttons/world_left", [this] { SwitchWorld(-1); });
    WhenClicked("root/world_change_buttons/world_right", [this] { SwitchWorld(1); });
    WhenClicked("root/topbar_action/FriendStateButton", &VisitFriendPage::OnFriendStateClicked);
}

void VisitFriendPage::OnEnable() {
    using enum MessageType;
    BasePage::OnEnable();
    // A failure only ends the wait: the icon that the refresh shows tells whether the friend is there.
    for (const MessageType answer :
         {Model_Social_AddFriendByGameIDSuccessed, Model_Social_AddFriendByGameIDFailed,
          Model_Social_RemoveFriendByGameIDSuccessed, Model_Social_RemoveFriendByGameIDFailed}) {
        Subscribe(answer, this, [this] {
            SocialDialogs::EndWaiting();
            UpdateComponent();
        });
    }
    Subscribe(Model_Social_MaxiumFriendCountError, this, [] { SocialDialogs::ShowFriendLimit(); });
}

// Throws std::invalid_argument when the friend's record is missing, before anything is drawn.
void VisitFriendPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    m_enterTagMask = params.Get<int>("tagMask");
    m_friendModel = params.Get<std::shared_ptr<FriendDetailModel>>("visitFriendDetailModel");
    if (!m_friendModel) {
        throw std::invalid_argument("friendModelObj type missing");
    }
    // A world with a resident is preferred, since the explorer panel then has something to offer.
    // If there is none, the player is told so and the record's current world is kept.
    if (const std::optional<std::string> worldId = m_friendModel->FindMaxLevelWorldWithVillager()) {
        m_friendModel->SetCurrentWorldId(*worldId);
    } else {
        TinyTipsPage::OpenWithTips(Tr("social.friends.alert.noVillager"));
    }
    // UpdateComponent dereferences the current world, so one has to be settled by now; the first
    // in the list is the fallback.
    if (!m_friendModel->CurrentWorld()) {
        m_friendModel->SetCurrentWorldId(m_friendModel->Worlds().front()->ConfigId);
    }
    // The producers depend on the friend and not on the world, so they are set once per visit and
    // left out of UpdateComponent.
    ShowProducers();
    UpdateComponent();
}

void VisitFriendPage::UpdateComponent() {
    const WorldModel& world = *m_friendModel->CurrentWorld();
    UpdatePlants(world);
    Child<WorldSceneView>("root").UpdateAllDisplayElements(world);
    UpdateWorldButtons();
    UpdateUIElements();
    Child<VisitExplorerPanel>("root/bottom_action").Show(m_friendModel);
}

void VisitFriendPage::UpdatePlants(const WorldModel& world) {
    for (const Ref<Node>& node : Child<FixedGridLayoutGroup>("root/ground/grid").Children()) {
        auto& slot = node->Require<PlantCellSlotView>();
        // The grid may have more slots than the world has plants. With 10 plants, index 9 takes
        // the last one, and index 10 gets null and is treated as empty.
        const PlantPtr plant = slot.Index() < std::ssize(world.Plants) ? world.Plants[slot.Index()] : nullptr;
        const bool isPlanted = !PlantModel::IsNullPlantModel(plant);
        Node& cell = *slot.FindFriendPlantCellContentViewTransform();
        cell.SetActive(isPlanted);
        // The slot's own children go with a growing plant only; a locked or merging plant brings
        // its own look. The test of isPlanted also guards the access to the plant.
        slot.SetChildrenActive(isPlanted && plant->State == EnumPlantState::Normal);
        if (isPlanted) {
            // An empty slot skips this: its cell is already hidden, and there is no plant to read
            // a style from.
            slot.SetBaseStyle(plant->GetSlotBaseStyle(), world.GetWorldConfig());
            cell.Require<FriendPlantCellContentView>().SetPlantModel(*plant);
        }
    }
}

void VisitFriendPage::UpdateUIElements() {
    const FriendDetailModel& host = *m_friendModel;
    const std::string bar = "root/topbar_action/";
    Child<SocialAvatarUtil>(bar + "FriendInfoButton/circle").OnLoad(host.userProfileImage);
    SetTextAt(bar + "FriendInfoButton/level", std::to_string(host.userLevel));
    SetTextAt(bar + "FriendInfoButton/textName", SocialLook::PlayerName(host.userName));
    // The record's count is one less than the number shown, so 0 reads as 1. Adding a long long
    // keeps the sum from overflowing an int.
    SetTextAt(bar + "friendInfo/textWorld", Tr("social.visit.worldInfo", host.unlockedWorldsCount + 1LL));
    SetTextAt(bar + "friendInfo/textPlant", Tr("social.visit.plantInfo", host.discoveredPlantsCount));
    SetTextAt(bar + "friendInfo/textVariation", Tr("social.visit.variationInfo", host.variationCollectCount));
    // A system friend can be neither added nor removed here, so the button is hidden. For others
    // the icon names what a click will do: delete for a friend, add for a stranger.
    SetActiveAt(bar + "FriendStateButton", !Player().IsSystemFriend(host.userID));
    SetSpriteAt(bar + "FriendStateButton/circle/icon",
                SocialLook::Picture(Player().IsFriend(host.userID) ? "icon_frienddelete" : "icon_friendadd"));
}

void VisitFriendPage::ShowProducers() {
    const auto show = [this](const std::string& button, const std::string& character, const char* clip) {
        auto& player = Child<ClipPlayer>("root/bottom_action/" + button + "/character");
        player.SetCharacter(AssetManager::LoadTemplate(SkinsController::ANIMATION_BUNDLE, character));
        player.Play(clip, true);
    };
    const FriendDetailModel& host = *m_friendModel;
    // An owned collector wears the friend's equipped skin; one not owned is shown asleep, with a
    // fixed skeleton and its own clip.
    if (host.is_collectAllCurrencyButton_Possessed) {
        show("collect_all_button",
             SkinsController::GetAnimatonAsset(SkinsType::Zeveradu, host.EquipedZavirovaVkin), "normal_01");
    } else {
        show("collect_all_button", "zavirovav_sleep_SkeletonData", "sleep_01");
    }
    const bool hasTree = host.is_collectPurplegemButton_Possessed;
    // A tree the friend does not own ignores the equipped skin and takes the first one, which is
    // played with the locked clip.
    const SkinsRef tree = hasTree ? host.EquipedAmethystTreeSkin : SkinsRef::AmethystTree_01;
    show("collect_purplegem_button", SkinsController::GetAnimatonAsset(SkinsType::AmethystTree, tree),
         hasTree ? "normal(unlocked)" : "normal(locked)");
}

// Each arrow disappears at its end of the list. With three worlds, the second shows both arrows,
// the first only the right one and the last only the left one. A single world shows neither.
void VisitFriendPage::UpdateWorldButtons() {
    const FriendDetailModel::WorldList& worlds = m_friendModel->Worlds();
    const std::shared_ptr<WorldModel> shown = m_friendModel->CurrentWorld();
    const bool isBrowsable = worlds.size() >= 2;
    SetActiveAt("root/world_change_buttons/world_left", isBrowsable && shown != worlds.front());
    SetActiveAt("root/world_change_buttons/world_right", isBrowsable && shown != worlds.back());
}

// Moves by the Level of the worlds, not by their place in the list. From level 2, a step of 1
// looks for level 3; if the list holds no such world, the page stays as it is.
void VisitFriendPage::SwitchWorld(int step) {
    const auto orderOf = [](const std::shared_ptr<WorldModel>& world) {
        return world->GetWorldConfig()->Level;
    };
    const FriendDetailModel::WorldList& worlds = m_friendModel->Worlds();
    const int shownOrder = orderOf(m_friendModel->CurrentWorld());
    // The last world sets the upper bound. If that is level 3, a step from 3 to 4 is clamped back
    // to 3 and the method returns below. The inner max keeps the upper bound from falling under 1,
    // which std::clamp requires.
    const int order = std::clamp(shownOrder + step, 1, std::max(1, orderOf(worlds.back())));
    if (order == shownOrder) {
        return;
    }
    if (const auto found = std::ranges::find(worlds, order, orderOf); found != worlds.end()) {
        m_friendModel->SetCurrentWorldId((*found)->ConfigId);
        UpdateComponent();
    }
}

void VisitFriendPage::OnFriendStateClicked() {
    // Friendship is asked for at the click, so the action follows the present state even if the
    // icon was drawn earlier.
    if (Player().IsFriend(m_friendModel->userID)) {
        SocialDialogs::OfferRemoval(m_friendModel->userID);
    } else {
        SocialDialogs::AddFriend(m_friendModel->userID);
    }
}

void VisitFriendPage::OnCloseButtonClicked() {
    ClosePage();
    // The tab received in SetUIParams is handed back, so that the social page reopens where the
    // visit began.
    UIManager::Instance().OpenUI(UIType::SocialCanvas, {{"tagIndex", m_enterTagMask}});
}

} // namespace Tavrelo::Game
