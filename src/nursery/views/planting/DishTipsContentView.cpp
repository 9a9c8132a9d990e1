#include "nursery/views/planting/DishTipsContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "nursery/views/TipPlacement.h"
#include "nursery/views/planting/DishTipsCell.h"

namespace Tavrelo::Game {
namespace {

constexpr float RECIPE_ROW_HEIGHT = 170;
constexpr float RECIPE_PANEL_MARGINS = 120;
// Half a row shows that the list goes on.
constexpr float MOST_RECIPE_ROWS_SHOWN = 2.6f;

} // namespace

LUMFERN_COMPONENT(DishTipsContentView);

void DishTipsContentView::Display(const std::string& plantConfigId, Node& panel, Vec2 cardPosition) {
    m_recipes = AppContext::Instance().GetSynthesisConfigsCanGetPlant(plantConfigId);
    UpdateSizeAndLocation(panel, cardPosition);
    Send(MessageType::View_Dish_DisplayTips);
    m_list.Reload();
    m_list.View().SetVerticalNormalizedPosition(1);
}

void DishTipsContentView::UpdateSizeAndLocation(Node& panel, Vec2 cardPosition) const {
    const float rows = std::min(static_cast<float>(m_recipes.size()), MOST_RECIPE_ROWS_SHOWN);
    panel.Child("content").SetHeight(RECIPE_PANEL_MARGINS + rows * RECIPE_ROW_HEIGHT);
    PlaceTipAtCard(panel, cardPosition);
}

void DishTipsContentView::OnCreate() {
    const auto count = [this] { return static_cast<int>(m_recipes.size()); };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<DishTipsCell>({.cell = "prefab_dish/DishTipsCell", .size = {0, RECIPE_ROW_HEIGHT}},
                                    count, [this, count](DishTipsCell& cell, int row) {
                                        cell.UpdateCotent(m_recipes.at(row), row + 1 < count());
                                    });
}

} // namespace Tavrelo::Game
