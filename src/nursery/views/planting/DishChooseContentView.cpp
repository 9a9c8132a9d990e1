#include "nursery/views/planting/DishChooseContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/views/planting/DishChoosePlantItemCell.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DishChooseContentView)
    .Method("OnBoostButtonClicked", &DishChooseContentView::OnBoostButtonClicked);

void DishChooseContentView::OnBoostButtonClicked() {
    const std::vector<NurseryCard> cards = m_cards[ShownWorldId()];
    AlertController::ShowDishPlantDailog(Guard(this, &DishChooseContentView::ForceReloadData), cards);
}

void DishChooseContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // A name that takes two lines reaches into the room above its card.
    m_list.AddSection<DishChoosePlantItemCell>(
        {.cell = "prefab_dish/DishChoosePlantItemCell",
         .size = {269, 362},
         .insets = {.left = 5, .right = 5, .top = 20, .bottom = 20},
         .lineSpacing = 50,
         .itemSpacing = 20},
        [this] { return static_cast<int>(m_cards[ShownWorldId()].size()); },
        [this](DishChoosePlantItemCell& cell, int row) {
            cell.UpdateContents(m_cards[ShownWorldId()].at(row));
        });
    WhenClicked("bottom_panel/boost_panel/BoostButton", &DishChooseContentView::OnBoostButtonClicked);
}

void DishChooseContentView::OnEnable() {
    DishWorldTab::OnEnable();
    Subscribe(MessageType::View_DishStateChanged, this, &DishChooseContentView::OnDishStateChanged);
    Subscribe(MessageType::Plant_UnlockSuccess, this, &DishChooseContentView::ForceReloadData);
    Send(MessageType::View_Dish_UpdateVerastileBar, {{"Active", false}});
    ForceReloadData();
}

void DishChooseContentView::ForceReloadData() {
    SetupViewModels();
    UpdateChoice();
    UpdateWorldButtons();
    m_list.Reload();
}

void DishChooseContentView::SetupViewModels() {
    PlantConfigDatabase& kinds = AppContext::Instance().GetPlantConfigDatabase();
    TaskPlantsAlertController::Instance().ResetTabBuffer();
    m_cards.clear();
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        for (const PlantConfig* kind : kinds.GetAllNormalPlantConfigsOfWorld(world->ConfigId)) {
            if (!kinds.IsWitheredPlant(kind->ConfigId)) {
                m_cards[world->ConfigId].push_back(
                    TaskPlantsAlertController::InitViewModelWithID(kind->ConfigId, world->ConfigId, false));
            }
        }
    }
}

// Every card is drawn again, because all of them dim when the last position is claimed.
void DishChooseContentView::OnDishStateChanged() {
    UpdateChoice();
    m_list.RefillVisible();
}

void DishChooseContentView::UpdateChoice() {
    UpdateTopTip("#81BFE9FF");
    UpdatePlantButton();
}

void DishChooseContentView::UpdatePlantButton() {
    int chosen = 0;
    for (const auto& [worldId, count] : TaskPlantsAlertController::Instance().TotalTabPlantsCount) {
        chosen += count;
    }
    SetActiveAt("bottom_panel/boost_panel/BoostButton", chosen > 0);
    SetTextAt("bottom_panel/boost_panel/BoostTipText",
              chosen > 0 ? Tr("dish.choose.plant.count", chosen) : Tr("dish.cultivate.clickinfo"));
}

} // namespace Tavrelo::Game
