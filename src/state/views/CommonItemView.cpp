/*
 * Shows one reward as a sprite and an amount, with the item's type deciding the sprite sheet, the
 * icon's size and whether the amount is written.
 */
#include "state/views/CommonItemView.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "state/rules/DisplayAssets.h"

namespace Tavrelo::Game {
namespace {

const char* SheetOfItemType(int type) {
    switch (type) {
    case CommonItemViewModel::TYPE_PASS_BOX:
        return "ui_event_sheets";
    case CommonItemViewModel::TYPE_VERSATILE_CHIPS:
        return "ui_dish_sheets";
    default:
        return "ui_common_sheets";
    }
}

} // namespace

LUMFERN_COMPONENT(CommonItemView);

void CommonItemView::UpdateItemView(const CommonItemViewModel& item) {
    m_viewModel = item;
    const bool isPack = item.type == CommonItemViewModel::TYPE_PASS_BOX;
    const Sprite sprite = IconOf(item);
    Node& icon = iconImage().GetNode();
    // Without a sprite the icon is hidden, so no blank image shows.
    icon.SetActive(static_cast<bool>(sprite));
    icon.SetSize(isPack ? Vec2(120, 120) : Vec2(140, 120));
    icon.SetAnchoredY(isPack ? 0 : 20);
    iconImage().SetSprite(sprite);
    // A pass box has no amount; for other types a value of 5 reads "+5".
    valueText().SetText(isPack ? "" : fmt::format("+{}", item.value));
}

Sprite CommonItemView::IconOf(const CommonItemViewModel& item) {
    const std::string name = DisplayAssets::GetItemIcon(item.type, item.id);
    // An empty name skips loading and gives the empty sprite tested above.
    return name.empty() ? Sprite() : AssetManager::LoadSprite(SheetOfItemType(item.type), name);
}

} // namespace Tavrelo::Game
