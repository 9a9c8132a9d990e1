/*
 * Shows the recipes that can yield a plant in a panel placed at the tapped card. Display replaces
 * m_recipes first, since both the panel's size and the list's callbacks are taken from it. It then
 * places the panel, reloads the list and announces the tip.
 */
#include "nursery/views/planting/DishTipsContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "nursery/views/TipPlacement.h"
#include "nursery/views/planting/DishTipsCell.h"

namespace Tavrelo::Game {
namespace {

// The panel's height and its place on the card by the number of recipes, 1, 2, and 3 or more; a longer list
// scrolls.
struct TipLayout {
    float height;
    Vec2 position;
};

// Indexed by the recipe count less one, so the entries must stay in order of count.
constexpr TipLayout TIP_LAYOUTS[] = {{206, {0, 0}}, {336, {0, 65}}, {442, {0, 118}}};

} // namespace

LUMFERN_COMPONENT(DishTipsContentView);

void DishTipsContentView::Display(const std::string& plantConfigId, Node& panel, Vec2 cardPosition,
                                  const Rect& area) {
    m_recipes = AppContext::Instance().GetSynthesisConfigsCanGetPlant(plantConfigId);
    UpdateSizeAndLocation(panel, cardPosition, area);
    m_list.Reload();
    // Each display sets the scroll position anew, so that of the previous plant does not carry
    // over.
    m_list.View().SetVerticalNormalizedPosition(1);
    Send(MessageType::View_Dish_DisplayTips);
}

// Without a recipe the panel stays as it was last shown.
void DishTipsContentView::UpdateSizeAndLocation(Node& panel, Vec2 cardPosition, const Rect& area) const {
    if (m_recipes.empty()) {
        return;
    }
    // Five recipes give min(5, 3) - 1 = 2, the tallest layout. The early return keeps an empty
    // list from wrapping the unsigned index below zero.
    const TipLayout& layout = TIP_LAYOUTS[std::min(m_recipes.size(), std::size(TIP_LAYOUTS)) - 1];
    panel.Child("content").SetHeight(layout.height);
    PlaceTipAtCard(panel, cardPosition, layout.position, area);
}

void DishTipsContentView::OnCreate() {
    // Reads the member at each call, so a reload sees the recipes of the latest Display.
    const auto count = [this] { return static_cast<int>(m_recipes.size()); };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<DishTipsCell>({.cell = "prefab_dish/DishTipsCell",
                                     .size = {344, 140},
                                     .insets = {.right = 5},
                                     .lineSpacing = 3,
                                     .itemSpacing = 5},
                                    count, [this, count](DishTipsCell& cell, int row) {
                                        // With three recipes, rows 0 and 1 get a line and row 2,
                                        // the last, gets none.
                                        cell.UpdateCotent(m_recipes.at(row), row + 1 < count());
                                    });
}

} // namespace Tavrelo::Game
