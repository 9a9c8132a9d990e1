/*
 * Shows a locked world with its plant progress and carries the player through unlocking it. A tap
 * starts TryTheLock, which plays the padlock's click and then sends one of two alerts; the success
 * callback of the first starts Enter, which opens the padlock, switches world and goes to the home
 * page. UpdateContents fills the whole cell and stops its routines, while ShowCentered touches
 * only the selection and the plant count, so a running unlock goes on.
 */
#include "worlds/views/worlds/WorldIconCell.h"

#include "app/rules/AppContext.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldIconCell).Method("OnIconButtonClicked", &WorldIconCell::OnIconButtonClicked);

namespace {

constexpr std::string_view PADLOCK = "shadow/lock_animation";
constexpr std::string_view WORLD_RESIDENT = "icon/monster";
// The opening animation shows the worlds as a new player finds them.
constexpr int KINDS_OF_A_NEW_PLAYER = 2;
// The resident stands larger than its medallion.
constexpr float RESIDENT_SCALE = 1.6f;
constexpr float RESIDENT_GREETING_SECONDS = 1.3f;

} // namespace

void WorldIconCell::OnCreate() {
    WhenClicked("icon", &WorldIconCell::OnIconButtonClicked);
    WhenClicked("shadow", &WorldIconCell::OnIconButtonClicked);
}

std::string WorldIconCell::TutorialKey() const {
    return m_viewModel.world->Id;
}

void WorldIconCell::UpdateContents(const WorldIconCellViewModel& viewModel) {
    // This is the cell's own copy, so ShowCentered can change the selection without writing to the
    // list's model.
    m_viewModel = viewModel;
    const WorldConfig& world = *viewModel.world;
    const size_t worldCount = AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs().size();
    SetTextAt("captions/nameText", world.WorldName());
    SetTextAt("captions/indexText", fmt::format("<color=#ffffffbf>{}</color><color=#000000bf>/{}</color>",
                                                world.Level, worldCount));
    SetSpriteAt("icon", AssetManager::LoadSprite(world.WorldSheetsAssetBundleName(),
                                                 world.IconImageName_Large_RGB()));
    Child<ClipPlayer>(WORLD_RESIDENT)
        .SetCharacter(AssetManager::LoadTemplate(world.WorldButtonAssetBundleName(),
                                                 world.WorldButtonSkeletonAssetName()));
    UpdateCircleEffect();
    UpdateUserOwnPlantsCount();

    // A reused cell may still be greeting or trying the lock for its former world. Those routines
    // end here, and the padlock goes back to its resting clip.
    StopAllRoutines();
    Child<ClipPlayer>(PADLOCK).Play("normal");
}

void WorldIconCell::ShowCentered(const WorldConfig& world) {
    // Worlds are compared by address, so the caller must pass the same config object that the
    // model points to.
    m_viewModel.IsCurrentSelected = m_viewModel.world == &world;
    UpdateCircleEffect();
    UpdateUserOwnPlantsCount();
    if (m_viewModel.IsCurrentSelected) {
        StartRoutine(Greet());
    }
}

void WorldIconCell::UpdateCircleEffect() {
    SetActiveAt("circleEffect", m_viewModel.IsCurrentSelected);
}

// The resident of the world in the middle greets the player.
Routine WorldIconCell::Greet() {
    auto& resident = Child<ClipPlayer>(WORLD_RESIDENT);
    resident.Play("moving", false);
    co_await Seconds(RESIDENT_GREETING_SECONDS);
    resident.Play("empty", true);
}

void WorldIconCell::UpdateUserOwnPlantsCount() {
    const UserModel& record = Player().GetUserModel();
    const int owned = AppContext::Instance().IsInOpenAnimation ? KINDS_OF_A_NEW_PLAYER
                                                               : Player().GetAllPossessedPlantsCount(false);
    const int needed = m_viewModel.world->NeededUnlockedPlantsCount;
    // Reaching the number exactly is enough: 8 of 8 is drawn in the first colour, 7 of 8 in the
    // second.
    const bool isReached = owned >= needed;
    SetTextAt("captions/needPlants/countProgress",
              fmt::format(" <color={}>{}</color>/{}", isReached ? "#9ddf50" : "#e47039", owned, needed));
    // The badge needs enough plants, the player's badge flag and a badge index equal to this
    // world's level, so at most the world with that level wears it.
    SetActiveAt("badge", isReached && record.IsShowWorldUnlockBadge &&
                             record.showWorldBadgeIndex == m_viewModel.world->Level);
}

void WorldIconCell::ScaleContents(float scaleFactor) {
    for (const char* part : {"icon", "shadow", "circleEffect"}) {
        Child(part).SetLocalScale(scaleFactor);
    }
    // The resident is a child of the icon, so the two scales multiply: at a factor of 0.7 it is
    // set to 1.12 and appears at about 0.78.
    Child(WORLD_RESIDENT).SetLocalScale(RESIDENT_SCALE * scaleFactor);
}

void WorldIconCell::OnIconButtonClicked() {
    // The padlock of a world that has just been paid for is busy springing open.
    if (!Player().HasWorldWithConfigId(m_viewModel.world->Id) && !AppContext::Instance().IsInOpenAnimation) {
        // A second tap starts the try afresh instead of running two at once on the same padlock. A
        // greeting under way is cut short too.
        StopAllRoutines();
        StartRoutine(TryTheLock());
    }
}

Routine WorldIconCell::TryTheLock() {
    auto& padlock = Child<ClipPlayer>(PADLOCK);
    // Held for the success callback, which runs only after the alert is answered. By then the cell
    // may show another world, and the callback compares the two before it enters.
    const WorldConfig* world = m_viewModel.world;
    co_await padlock.Play("click");
    padlock.Reset();
    if (Player().IsPossessedPlantsEnoughToUnlockWorld(world->Id)) {
        const Action success = Guard(this, [this, world] {
            if (m_viewModel.world == world) {
                StartRoutine(Enter());
            }
        });
        Send(MessageType::View_World_ShowUnlockAlert,
             {{"WorldItemModel", m_viewModel}, {"Success", success}});
    } else {
        // A refusal plays the click a second time before the padlock rests and the alert appears.
        co_await padlock.Play("click");
        padlock.Reset();
        padlock.Play("normal", true);
        Send(MessageType::View_World_ShowUnlockNotEnoughAlert, {{"WorldConfig", world}});
    }
}

Routine WorldIconCell::Enter() {
    // The switch waits for the clip to end. Filling the cell meanwhile would stop this routine,
    // and the player would not be taken to the new world.
    co_await Child<ClipPlayer>(PADLOCK).Play("success");
    Player().SwitchToWorld(m_viewModel.world->Id);
    Send(MessageType::View_SwitchToHomePage);
}

} // namespace Tavrelo::Game
