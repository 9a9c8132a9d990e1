/*
 * Shows one seed package of a world and handles its two taps. UpdateComponents keeps the product
 * and the world's id, which the handlers need later: the button opens the package through the
 * player, and the picture asks for a tip with two of the world's plants.
 */
#include "nursery/views/store/KnapsyStorePackageCellView.h"

#include "app/rules/AppContext.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(KnapsyStorePackageCellView);

std::string KnapsyStorePackageCellView::PackageName(int level) {
    // Any level other than the small one is named as the big package.
    return Tr(level == SMALL_PACKAGE_LEVEL ? "dish.plantstore.package.small" : "dish.plantstore.package.big");
}

void KnapsyStorePackageCellView::UpdateComponents(const PackstroeProduceModel& product,
                                                  const WorldConfig& world) {
    m_product = product;
    m_worldId = world.Id;
    SetTextAt("name", PackageName(product.level));
    // The level ends the sprite's name, so level 4 loads a picture ending in _04.
    SetSpriteAt("image/icon", Sprite::Load(fmt::format("ui_dish_sheets/bg_seed_{}_0{}",
                                                       world.WorldShortName(), product.level)));
    SetActiveAt("image/flag", product.recommended);
    SetTextAt("bottom/Button/price", product.price[CurrencyType::Ruby].ToString());
}

void KnapsyStorePackageCellView::OnCreate() {
    WhenClicked("bottom/Button", &KnapsyStorePackageCellView::OnBuybuttonClicked);
    WhenClicked("image", &KnapsyStorePackageCellView::OnShowTips);
}

void KnapsyStorePackageCellView::OnBuybuttonClicked() {
    Player().OpenSeedbagInPackstore(m_isFirstOpen, m_product);
}

// Each package boasts of two of the world's finest super plants.
void KnapsyStorePackageCellView::OnShowTips() {
    const auto kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(m_worldId, true);
    // Counts back from the end of the list. Of ten kinds, the small package shows indexes 4 and 5
    // and the big one 6 and 7. The list must hold at least six kinds for the small package and
    // four for the big.
    const size_t first = kinds.size() - (m_product.level == SMALL_PACKAGE_LEVEL ? 6 : 4);
    Send(MessageType::View_Dish_ClickedProducts, {{"PlantConfig1", kinds.at(first)},
                                                  {"PlantConfig2", kinds.at(first + 1)},
                                                  {"Level", m_product.level},
                                                  {"Location", GetNode().WorldRect().Center()}});
}

} // namespace Tavrelo::Game
