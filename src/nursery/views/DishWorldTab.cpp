#include "nursery/views/DishWorldTab.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldLayout.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

int IndexOfOwnedWorld(const std::string& worldId) {
    const auto& worlds = Player().GetUserModel().Worlds();
    return static_cast<int>(std::ranges::find(worlds, worldId, &WorldModel::ConfigId) - worlds.begin());
}

int LastOwnedWorldIndex() {
    return static_cast<int>(Player().GetUserModel().Worlds().size()) - 1;
}

} // namespace

const std::string& DishWorldTab::ShownWorldId() {
    const UserModel& model = Player().GetUserModel();
    return model.CurrentDishHandledWorldId.empty() ? model.CurrentWorldId() : model.CurrentDishHandledWorldId;
}

void DishWorldTab::OnEnable() {
    BaseBehaviour::OnEnable();
    Player().GetUserModel().CurrentDishHandledWorldId = ShownWorldId();
    WhenClicked("world_buttons/world_left", &DishWorldTab::OnWorldRollLeft);
    WhenClicked("world_buttons/world_right", &DishWorldTab::OnWorldRollRight);
}

void DishWorldTab::OnDisable() {
    BaseBehaviour::OnDisable();
    TaskPlantsAlertController::Instance().ResetTabBuffer();
}

void DishWorldTab::UpdateTopTip(std::string_view nameColor) {
    const std::string& worldId = ShownWorldId();
    const int taken =
        WorldLayout::POSITION_COUNT - TaskPlantsAlertController::Instance().GetUnclaimedSlotCount(worldId);
    SetTextAt("TipText", fmt::format("<color={}>{}</color>\n<size=50>{}{}/{}</size>", nameColor,
                                     AppContext::Instance().GetWorldConfigByID(worldId)->WorldName(),
                                     Tr("dish.choose.titletips"), taken, WorldLayout::POSITION_COUNT));
}

void DishWorldTab::UpdateWorldButtons() {
    const int index = IndexOfOwnedWorld(ShownWorldId());
    SetActiveAt("world_buttons/world_left", index > 0);
    SetActiveAt("world_buttons/world_right", index < LastOwnedWorldIndex());
}

void DishWorldTab::OnWorldRoll(int places) {
    const int index = IndexOfOwnedWorld(ShownWorldId()) + places;
    if (index < 0 || index > LastOwnedWorldIndex()) {
        return;
    }
    UserModel& model = Player().GetUserModel();
    model.CurrentDishHandledWorldId = model.Worlds()[index]->ConfigId;
    OnWorldChanged();
    m_list.Reload();
    m_list.View().SetVerticalNormalizedPosition(1);
    UpdateWorldButtons();
}

} // namespace Tavrelo::Game
