/*
 * Runs the panel of locked worlds by joining the icon strip to the scenery around it. On each
 * frame of a visible panel the strip's scroll value is copied to two background layers, while the
 * sky changes colour when a message says that an icon has reached the middle. Calls that move the
 * page end in the strip, either by a search for the level or by plain subtraction. Unlock alerts
 * come in as messages and are handed to WorldPurchase.
 */
#include "worlds/views/worlds/WorldPage.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldPurchase.h"
#include "worlds/views/worlds/LockedWorlds.h"
#include "worlds/views/worlds/WorldBgContentView.h"
#include "worlds/views/worlds/WorldIconContentView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldPage);

namespace {

constexpr float WORLD_SCROLL_SECONDS = 0.3f;
// Turns a level into a strip index by subtraction: level 2 is index 0 and level 5 is index 3. That
// holds just while no world after the first has left the strip.
constexpr int FIRST_LOCKED_WORLD = 2;

} // namespace

// Gives the page's navigation the close button's handler, so both ways out send the same two
// messages.
BasePage::Navigations WorldPage::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void WorldPage::OnCreate() {
    WhenClicked(CLOSE_BUTTON_PATH, &WorldPage::OnCloseButtonClicked);
    WhenClicked("root/buttons/WorldBookButton", &WorldPage::OnBookButtonClick);
    WhenClicked("root/buttons/WorldAchievementButton", &WorldPage::OnAcheivmentButtonClick);
    WhenClicked("root/buttons/WorldSettingButton", &WorldPage::OnSettingButtonClick);
}

// The base's hook would add a boost border to the one that the home page wears.
void WorldPage::OnEnable() {
    Subscribe(MessageType::View_World_ShowUnlockAlert, this, &WorldPage::OnShowUnlockAlert);
    Subscribe(MessageType::View_World_ShowUnlockNotEnoughAlert, this,
              [] { WorldPurchase::ShowOutOfReachAlert(); });
    Subscribe(MessageType::View_World_ItemCentered, this, &WorldPage::OnItemCentered);
}

void WorldPage::OnFirstFrame() {
    BasePage::OnFirstFrame();
    // The opening animation is still moving the strip, so the return to the first icon is noted
    // here and left to ScrollToWorldLevel.
    if (AppContext::Instance().IsInOpenAnimation) {
        redoScrollToIndex = true;
    } else {
        Strip().ScrollToIndex(0, WORLD_SCROLL_SECONDS);
    }
}

void WorldPage::OnUpdate() {
    if (!RootTransform().ActiveSelf()) {
        return;
    }
    // Reading the value per frame keeps both layers in step with the icons in the middle of a
    // tween too.
    const float position = Strip().ScrollValue();
    for (const char* layer : {"root/BgForestCollectionView", "root/BgGroundCollectionView"}) {
        Child<WorldBgContentView>(layer).View().SetHorizontalNormalizedPosition(position);
    }
}

void WorldPage::ScrollToWorldLevel(int worldLevel) {
    const std::vector<const WorldConfig*> worlds = LockedWorlds();
    const auto found = std::ranges::find(worlds, worldLevel, &WorldConfig::Level);
    // With levels 3, 4 and 5 still locked, level 4 gives index 1, and level 2, which is not found,
    // gives 0.
    const int index = found == worlds.end() ? 0 : static_cast<int>(found - worlds.begin());
    Strip().ScrollToIndex(index, WORLD_SCROLL_SECONDS);
    // The exchange clears the flag, so this happens once: whatever level was asked for, a scroll
    // to the first icon follows two frames later.
    if (std::exchange(redoScrollToIndex, false)) {
        StartRoutine(ReturnToFirstWorld());
    }
}

void WorldPage::SetToWorldLevel(int worldLevel, float duration) {
    if (duration > 0) {
        Strip().ScrollToIndex(worldLevel - FIRST_LOCKED_WORLD, duration);
    } else {
        // Level 1 gives index -1, which the strip ignores.
        Strip().ScrollToIndexTest(worldLevel - FIRST_LOCKED_WORLD);
    }
}

WorldIconContentView& WorldPage::Strip() const {
    return Child<WorldIconContentView>("root/IconCollectionView");
}

Routine WorldPage::ReturnToFirstWorld() {
    co_await Frames(2);
    Strip().ScrollToIndex(0, WORLD_SCROLL_SECONDS);
}

void WorldPage::OnShowUnlockAlert(const Message& message) {
    WorldPurchase::ShowUnlockAlert(*message.Get<WorldIconCellViewModel>("WorldItemModel").world,
                                   message.Get<Action>("Success"));
}

void WorldPage::OnItemCentered(const Message& message) {
    // Both colour strings must parse, since value() throws on an empty result. The bottom colour
    // also fills the plain sky behind the gradient.
    const auto& [top, bottom] = message.Get<const WorldConfig*>("WorldConfig")->GradientColors;
    Child<Image>("root/sky").SetColor(Color::Parse(bottom).value());
    Child<Image>("root/sky/sky_gradient")
        .SetGradient(Color::Parse(top).value(), Color::Parse(bottom).value());
}

void WorldPage::OnCloseButtonClicked() {
    Send(MessageType::SetHomePageActive);
    Send(MessageType::View_SwitchToHomePage);
}

void WorldPage::OnBookButtonClick() {
    UIManager::Instance().OpenUI(UIType::BookCanvas);
}

void WorldPage::OnAcheivmentButtonClick() {
    UIManager::Instance().OpenUI(UIType::AchievementCanvas);
}

void WorldPage::OnSettingButtonClick() {
    UIManager::Instance().OpenUI(UIType::SettingCanvas);
}

} // namespace Tavrelo::Game
