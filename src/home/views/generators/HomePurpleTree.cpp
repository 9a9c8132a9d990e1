#include "home/views/generators/HomePurpleTree.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/HomeOffers.h"
#include "home/views/HomePage.h"
#include "home/views/generators/HomePurplegemCollectTipAlertView.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomePurpleTree);

namespace {

constexpr std::string_view TREE_TIP = "root/PurplegemCollectTipAlert";

} // namespace

void HomePurpleTree::OnEnable() {
    using enum MessageType;
    for (const MessageType type :
         {Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged, NewPurpleTree_Ad_Time_Update,
          NewPurpleTree_Charging_End, View_OnAmethystTreeSkinsChange}) {
        Subscribe(type, this, &HomePurpleTree::UpdateContents);
    }
    WhenClicked(ButtonPath(), &HomePurpleTree::OnAmethystTreeButtonClicked);
}

void HomePurpleTree::UpdateContents() {
    Node& button = GeneratorButton();
    button.SetActive(Player().CheckUnlockCollectPurplegemButton());
    if (!button.ActiveSelf()) {
        return;
    }
    const bool isCharged = Player().IsNewPurpleTreeAvailable();
    const bool isOwned = Player().GetUserModel().is_collectPurplegemButton_Possessed;
    button.Child("icon").SetActive(!isCharged);
    button.Child<Image>("icon").SetSprite(
        Sprite::Load(isOwned ? "ui_common_sheets/bg_pgem_02" : "ui_common_sheets/bg_pgem_01"));
    ShowBubble(button.Child("icon/bubble"));
    button.Child("countText").SetActive(isCharged || isOwned);
    Text::LabelOf(button.Child("countText"))
        .SetText(isCharged ? fmt::format("{}/{}", Player().GetNewPurpleTreeAdTimes(),
                                         PurpleTreeRules::PURPLE_TREE_MAX_AD_TIMES)
                           : StoredOverCap());
    ShowSkin(isCharged || isOwned);
}

void HomePurpleTree::ShowSkin(bool bearsGems) {
    const SkinsRef worn = Player().GetUserModel().EquipedAmethystTreeSkin;
    const std::string_view clip = bearsGems ? "normal(unlocked)" : "normal(locked)";
    const std::string asset = SkinsController::GetAnimatonAsset(SkinsType::AmethystTree, worn);
    if (ShowCharacter(asset, SkinsController::Instance().AmethystTreeSkinChanged) ||
        Character().CurrentClip() != clip) {
        Character().Play(clip);
    }
}

void HomePurpleTree::DismissTips() {
    Child<HomePurplegemCollectTipAlertView>(TREE_TIP).HideTipAlert();
}

void HomePurpleTree::OnAmethystTreeButtonClicked() {
    if (Player().IsNewPurpleTreeAvailable()) {
        HomeOffers::ShowPurpleTreeAlert();
    } else if (!Player().GetUserModel().is_collectPurplegemButton_Possessed) {
        UIManager::Instance().OpenUI(UIType::PurplegemBuyAlertCanvas);
    } else if (!PayOut()) {
        Child<HomePurplegemCollectTipAlertView>(TREE_TIP).ShowTipAlert(GeneratorButton().WorldPosition());
    }
}

} // namespace Tavrelo::Game
