#include "store/views/packs/GiftPackContentView.h"

#include "engine/scene/Registry.h"
#include "store/views/packs/GiftPackItemViewCell.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GiftPackContentView);

void GiftPackContentView::OnCreate() {
    constexpr float CARD_HEIGHT = 620;
    ShowCards<GiftPackItemViewCell>("prefab_skinstore/GiftPackItemViewCell", CARD_HEIGHT, m_itemViewModels);
}

} // namespace Tavrelo::Game
