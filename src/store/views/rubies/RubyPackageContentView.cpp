#include "store/views/rubies/RubyPackageContentView.h"

#include "engine/scene/Registry.h"
#include "store/views/rubies/RubyPackageItemViewCell.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RubyPackageContentView);

void RubyPackageContentView::OnCreate() {
    constexpr float CARD_HEIGHT = 640;
    ShowCards<RubyPackageItemViewCell>("prefab_skinstore/RubyPackageItemViewCell", CARD_HEIGHT,
                                       m_itemViewModels);
}

} // namespace Tavrelo::Game
