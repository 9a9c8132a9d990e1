/*
 * Fills a reward cell from its model: the icon and value are set at every call, the font size and
 * colour only when the model gives them.
 */
#include "state/views/ResourceItemCellView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ResourceItemCellView);

void ResourceItemCellView::UpdateItemView(const ResourceItemCellViewModel& model) {
    SetSpriteAt("icon", model.icon);
    Text& valueText = Child<Text>("text");
    valueText.SetText(model.value);
    // A negative size counts as not given, like 0.
    if (model.fontSize > 0) {
        valueText.SetFontSize(model.fontSize);
    }
    if (!model.fontColor.empty()) {
        valueText.SetColor(ColorUtil::HexColor(model.fontColor));
    }
}

} // namespace Tavrelo::Game
