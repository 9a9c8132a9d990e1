/*
 * Holds what a generator's button needs, whatever its currency: the character, the bubble, the
 * stored amount and the payout, all keyed by the type and main currency given on construction. A
 * derived class supplies UpdateContents, which PayOut calls once the store has been collected, so
 * that the button shows the new state.
 */
#include "home/views/generators/HomeGenerator.h"

#include "engine/ui/Image.h"
#include "framework/AssetManager.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

// The name "collect_all_button" gives the path "root/move_root/ui_root_front/collect_all_button",
// which every lookup of the button goes through.
HomeGenerator::HomeGenerator(SkinsType type, CurrencyType mainCurrency, std::string_view buttonName)
    : m_type(type),
      m_mainCurrency(mainCurrency),
      m_buttonPath(fmt::format("root/move_root/ui_root_front/{}", buttonName)) {}

bool HomeGenerator::ShowCharacter(const std::string& asset, bool& skinChanged) {
    const bool isAnother = std::exchange(m_shownAsset, asset) != asset;
    // The flag is exchanged first, so it is cleared even when the asset differs as well. With the
    // tests the other way round it would stay set, and the next call would load the same character
    // again.
    if (!std::exchange(skinChanged, false) && !isAnother) {
        return false;
    }
    Character().SetCharacter(AssetManager::LoadTemplate(SkinsController::ANIMATION_BUNDLE, asset));
    return true;
}

void HomeGenerator::ShowBubble(Node& bubble) const {
    const SkinsCurrencyStoredState state = Player().GetSkinsCurrencyStoredState(m_type);
    bubble.SetActive(state != SkinsCurrencyStoredState::Empty);
    bubble.Require<Image>().SetSprite(Sprite::Load(state == SkinsCurrencyStoredState::HasPurplegem_Fully
                                                       ? "ui_common_sheets/btn_collect_03"
                                                       : "ui_common_sheets/btn_collect_02"));
}

std::string HomeGenerator::StoredOverCap() const {
    return fmt::format("{}/{}", Player().GetUserModel().SkinTypesStoredCurrency()[m_type][m_mainCurrency],
                       Player().GetMaxCurrencyGeneratedByType(m_type)[m_mainCurrency]);
}

bool HomeGenerator::PayOut() {
    if (Player().GetSkinsCurrencyStoredState(m_type) == SkinsCurrencyStoredState::Empty) {
        return false;
    }
    const CurrencyPriceModel collected = Player().CollectSkinsCurrency(m_type);
    // The animation gets the amount that was actually collected, and only that of the main
    // currency.
    Page().PlayCollectCurrencyAnimation(GeneratorButton().WorldPosition(), collected[m_mainCurrency],
                                        m_mainCurrency);
    UpdateContents();
    return true;
}

} // namespace Tavrelo::Game
