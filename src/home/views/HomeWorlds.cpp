/*
 * Steps the home page through the worlds and keeps the scenery, the badge and the arrows in line
 * with the world in view. An arrow leads to ShowWorld, which has the player model switch to a
 * world that the player has, or slides the page aside to the world page for one that the player
 * lacks. The switch returns as a View_SwitchWorld message, and OnSwitchWorld then refreshes the
 * whole page. m_currentActionWorldLevel and m_showsWorldPage are the state shared by these paths:
 * where the arrows stand, and which side is in view.
 */
#include "home/views/HomeWorlds.h"

#include "app/rules/AppContext.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomePage.h"
#include "home/views/WorldSceneView.h"
#include "home/views/effects/LightDotTrailer.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/worlds/WorldPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeWorlds);

namespace {

constexpr int KINDS_IN_A_WORLD = 19;
constexpr float WORLD_SLIDE_SECONDS = 0.5f;
constexpr float POLLUTED_POPUP_DELAY = 0.5f;
constexpr std::string_view LEFT_ARROW = "root/unmove_root/world_change_buttons/world_left";
constexpr std::string_view RIGHT_ARROW = "root/unmove_root/world_change_buttons/world_right";

WorldPtr ShownWorld() {
    return Player().GetUserModel().CurrentWorld();
}

// The config's Level serves as the order that WorldOfOrder looks up, so this number plus or minus
// one names the neighbours.
int ShownWorldOrder() {
    return ShownWorld()->GetWorldConfig()->Level;
}

// Null means that no world has that order. Callers read it as the end of the row.
const WorldConfig* WorldOfOrder(int order) {
    return AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(order);
}

// Runs after a delay and reads the shown world then, so the popup is about whichever world is
// current when it opens.
void OpenPollutedWorldPopup() {
    UIManager::Instance().OpenUI(UIType::CollectNewFailPlantPopupViewCanvas,
                                 {{"WorldConfigId", ShownWorld()->ConfigId},
                                  {"IsCompleteWorld", false},
                                  {"CollectType", CollectPopupType::CompleteWorld}});
}

} // namespace

WorldSceneView& HomeWorlds::Scenery() const {
    return Page().SceneRoot().Require<WorldSceneView>();
}

void HomeWorlds::OnCreate() {
    WhenClicked(LEFT_ARROW, &HomeWorlds::OnClickWorldLeftButton);
    WhenClicked(RIGHT_ARROW, &HomeWorlds::OnClickWorldRightButton);
}

void HomeWorlds::OnEnable() {
    Subscribe(MessageType::View_SwitchWorld, this, &HomeWorlds::OnSwitchWorld);
    Subscribe(MessageType::View_SwitchToHomePage, this, &HomeWorlds::OnSwithToHomePage);
    Subscribe(MessageType::View_UnlockWorld, this, &HomeWorlds::OnUnlockWorld);
    Subscribe(MessageType::View_Tutorial_SwitchToCurrentWorld, this, &HomeWorlds::SwitchToCurrentWorld);
}

void HomeWorlds::OnRectChanged() {
    // The world page rests one view width to the left, so a new width moves that place: from 1080
    // to 1200 wide, the root goes straight to -1200. The slide is killed first, as it would carry
    // on to the old width. The home place is 0 at every width and needs no correction.
    if (m_showsWorldPage) {
        m_slide.Kill();
        Page().MoveRoot().SetAnchoredX(-GetNode().Width());
    }
}

void HomeWorlds::UpdateContents() {
    // With the world page in view the arrows may stand at a locked world, and a refresh must not
    // pull them back to the current one.
    if (!m_showsWorldPage) {
        m_currentActionWorldLevel = ShownWorldOrder();
    }
    UpdateProgress();
    UpdateWorldButtons();
}

void HomeWorlds::UpdateScenery() {
    Scenery().UpdateAllDisplayElements(*ShownWorld());
}

void HomeWorlds::UpdateProgress() {
    const int kinds = ShownWorld()->GetUnwitheredKindCount();
    // At 18 kinds the badge shows the sprout and "18/19"; at 19 the check takes the place of both.
    const bool isComplete = kinds >= KINDS_IN_A_WORLD;
    const std::string badge = "root/move_root/ui_root/progress/";
    SetActiveAt(badge + "progress_tip/check", isComplete);
    SetActiveAt(badge + "progress_tip/sprout", !isComplete);
    SetActiveAt(badge + "progress_tip/progressText", !isComplete);
    SetTextAt(badge + "progress_tip/progressText", fmt::format("{}/{}", kinds, KINDS_IN_A_WORLD));
}

void HomeWorlds::UpdateWorldButtons() {
    // An arrow needs a neighbour that exists, not one that is unlocked, so the step to a locked
    // world stays open.
    SetActiveAt(LEFT_ARROW, WorldOfOrder(m_currentActionWorldLevel - 1) != nullptr);
    SetActiveAt(RIGHT_ARROW, WorldOfOrder(m_currentActionWorldLevel + 1) != nullptr);
}

void HomeWorlds::OnClickWorldLeftButton() {
    if (Page().IsHomepageButtonsEnable()) {
        OnSwitchWorldButtonClicked(true);
    }
}

void HomeWorlds::OnClickWorldRightButton() {
    if (Page().IsHomepageButtonsEnable()) {
        OnSwitchWorldButtonClicked(false);
    }
}

void HomeWorlds::SwitchToCurrentWorld() {
    // Takes the same path as the arrows, so it also slides home from the world page.
    ShowWorld(ShownWorldOrder());
}

void HomeWorlds::OnUnlockWorld() {
    Page().UpdateContents();
}

void HomeWorlds::OnSwitchWorldButtonClicked(bool leftButton) {
    ShowWorld(m_currentActionWorldLevel + (leftButton ? -1 : 1));
}

void HomeWorlds::ShowWorld(int order) {
    const WorldConfig* world = WorldOfOrder(order);
    // Past either end of the row the order keeps its value, so the arrows cannot run out of range.
    if (!world) {
        return;
    }
    // Kept for locked worlds too, since the next click counts from here: from 3, left gives 2 and
    // left again gives 1, whether or not the player has world 2.
    m_currentActionWorldLevel = order;
    if (Player().HasWorldWithConfigId(world->Id)) {
        SlideHome();
        Page().Grid().DismissAllPlantCellContentViewsExcept();
        Page().HideCollectAllShopButton();
        // Its message brings the refresh.
        Player().SwitchToWorld(world->Id);
    } else {
        SlideToWorldPage(order);
    }
    UpdateWorldButtons();
}

void HomeWorlds::SlideHome() {
    // The exchange clears the flag and tells whether it was set, so a call while already home
    // neither restarts nor cuts short a slide.
    if (!std::exchange(m_showsWorldPage, false)) {
        return;
    }
    m_slide.Kill();
    // The world page is still in sight while the root moves, so it is switched off at the end of
    // the slide. SlideToWorldPage kills this tween when the player turns back halfway.
    m_slide = AnchorMoveXTo(Page().MoveRoot(), 0, WORLD_SLIDE_SECONDS).OnComplete([this] {
        Page().WorldRoot().Require<WorldPage>().SetRootActive(false);
    });
}

void HomeWorlds::SlideToWorldPage(int order) {
    auto& worldPage = Page().WorldRoot().Require<WorldPage>();
    worldPage.SetRootActive(true);
    worldPage.ScrollToWorldLevel(order);
    // Going from one locked world to the next merely scrolls the world page. The slide runs on the
    // first step away from home.
    if (!std::exchange(m_showsWorldPage, true)) {
        m_slide.Kill();
        m_slide = AnchorMoveXTo(Page().MoveRoot(), -GetNode().Width(), WORLD_SLIDE_SECONDS);
    }
}

void HomeWorlds::OnSwithToHomePage() {
    SlideHome();
    // Finishes the slide at once instead of over half a second. This also covers a slide home that
    // was under way before the message came.
    m_slide.Complete();
    m_currentActionWorldLevel = ShownWorldOrder();
    UpdateWorldButtons();
}

void HomeWorlds::OnSwitchWorld(const Message& message) {
    Page().UpdateContents();
    // A polluted world gets the popup and no tutorial message, even if the unlock tutorial is
    // unfinished.
    if (message.Get<bool>("IsShowPolluted")) {
        CallAfter(POLLUTED_POPUP_DELAY, &OpenPollutedWorldPopup);
    } else if (!Player().GetUserModel().HasTutorialFinished(TutorialPageMode::UnlockWorld)) {
        // That tutorial blocks the screen until the popup has closed, which would be never.
        Send(MessageType::View_Tutorial_OnContinuation, {}, &Page());
    }
}

void HomeWorlds::UpdateCurrentDisplayElementWithAnimation(Action completion) {
    const WorldPtr world = ShownWorld();
    // A world without a skin also ends here without the completion, so a caller must not wait for
    // it in either case.
    if (const int place = world->displayLevel(); place > 0 && world->GetCurrentSkin()) {
        StartRoutine(Clean(place, std::move(completion)));
    }
}

Routine HomeWorlds::Clean(int place, Action completion) {
    // Held across the waits below, and compared afterwards to see whether the same world is still
    // shown.
    const WorldPtr world = ShownWorld();
    Node& light =
        AssetManager::LoadAssetFromResources<Template>("UI/Home/LightDotTrailer").Instantiate(&GetNode());
    light.Require<LightDotTrailer>().MoveFromTo({0, 0}, Scenery().FocusOf(place));
    // The routine goes on when the light's node turns inactive, so whatever flies the light has to
    // switch it off on arrival.
    co_await Until([&light] { return !light.ActiveSelf(); });
    light.Destroy();

    // The player may have moved on to another world while the light was flying.
    if (HasPlayer() && ShownWorld() == world) {
        co_await Scenery().CleanElement(place, world);
    }
    // Checked again because cleaning takes another 0.8 seconds. A change of world skips the
    // cleaning alone; the completion and the tutorial message still follow.
    if (!HasPlayer()) {
        co_return;
    }
    if (completion) {
        completion();
    }
    if (!Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main)) {
        Send(MessageType::View_Tutorial_OnContinuation, {}, &Page());
    }
}

} // namespace Tavrelo::Game
