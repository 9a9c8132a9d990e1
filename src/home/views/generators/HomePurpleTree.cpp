/*
 * Shows the tree's button as a new tree charged with videos, an owned tree or one on offer, and
 * answers a tap by the same three cases. A full refresh picks the case, sets icon, bubble and
 * count, and ends in SetPurplegemState, which puts on the worn tree and starts its clip at the end
 * of the frame. Messages that concern only the video count skip all that and rewrite the text.
 */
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
         {Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged, View_OnAmethystTreeSkinsChange}) {
        Subscribe(type, this, &HomePurpleTree::UpdateCollectPurplegemButton);
    }
    // A video watched or a charge ended changes only the count; the tree's clip plays on.
    for (const MessageType type : {NewPurpleTree_Ad_Time_Update, NewPurpleTree_Charging_End}) {
        Subscribe(type, this, &HomePurpleTree::OnNewPurpleTreeTextUpdate);
    }
    WhenClicked(ButtonPath(), &HomePurpleTree::OnAmethystTreeButtonClicked);
}

void HomePurpleTree::UpdateCollectPurplegemButton() {
    Node& button = GeneratorButton();
    button.SetActive(Player().CheckUnlockCollectPurplegemButton());
    if (!button.ActiveSelf()) {
        return;
    }
    // The new tree comes before possession, so its video count is shown even to a player who owns
    // the tree. OnAmethystTreeButtonClicked asks in the same order, which keeps the look and the
    // tap in agreement.
    if (Player().IsNewPurpleTreeAvailable()) {
        UpdateNewPurpleTreeButton();
        return;
    }
    const bool isOwned = Player().GetUserModel().is_collectPurplegemButton_Possessed;
    button.Child("icon").SetActive(true);
    button.Child<Image>("icon").SetSprite(
        Sprite::Load(isOwned ? "ui_common_sheets/bg_pgem_02" : "ui_common_sheets/bg_pgem_01"));
    if (isOwned) {
        ShowBubble(button.Child("icon/bubble"));
    } else {
        // ShowBubble goes by the stored state alone and knows nothing of possession, so it is not
        // asked for a tree that isn't owned.
        button.Child("icon/bubble").SetActive(false);
    }
    button.Child("countText").SetActive(isOwned);
    Text::LabelOf(button.Child("countText")).SetText(StoredOverCap());
    SetPurplegemState(isOwned ? "normal(unlocked)" : "normal(locked)");
}

void HomePurpleTree::UpdateNewPurpleTreeButton() {
    // The bubble is a child of the icon and disappears with it.
    GeneratorButton().Child("icon").SetActive(false);
    GeneratorButton().Child("countText").SetActive(true);
    SetPurplegemState("normal(unlocked)");
    OnNewPurpleTreeTextUpdate();
}

// Writes videos watched over the maximum into the label that holds stored over cap for an owned
// tree. It must therefore run only while the new tree is available, or be followed by a full
// refresh.
void HomePurpleTree::OnNewPurpleTreeTextUpdate() {
    Text::LabelOf(GeneratorButton().Child("countText"))
        .SetText(fmt::format("{}/{}", Player().GetNewPurpleTreeAdTimes(),
                             PurpleTreeRules::PURPLE_TREE_MAX_AD_TIMES));
}

void HomePurpleTree::SetPurplegemState(std::string_view clip) {
    const SkinsRef worn = Player().GetUserModel().EquipedAmethystTreeSkin;
    const std::string asset = SkinsController::GetAnimatonAsset(SkinsType::AmethystTree, worn);
    // The result is not needed: the clip is started even when the tree stays the same, because
    // buying it changes the clip from locked to unlocked without changing the skin.
    ShowCharacter(asset, SkinsController::Instance().AmethystTreeSkinChanged);
    // The routine runs on after this call returns, so it gets a string of its own instead of the
    // view.
    StartRoutine(PlayTreeClip(std::string(clip)));
}

// Once the frame's refresh is over, as the same refresh may turn the tree again.
Routine HomePurpleTree::PlayTreeClip(std::string clip) {
    co_await EndOfFrame();
    // The tree is looked up after the wait, so the clip goes to the one that is on when the frame
    // ends.
    Character().Play(clip, true);
}

void HomePurpleTree::ShowPurplegemGeneratroTips() {
    Child<HomePurplegemCollectTipAlertView>(TREE_TIP).ShowTipAlert(GeneratorButton().WorldPosition());
}

void HomePurpleTree::OnAmethystTreeButtonClicked() {
    if (Player().IsNewPurpleTreeAvailable()) {
        HomeOffers::OnNewPurpleTreeButtonClicked();
    } else if (!Player().GetUserModel().is_collectPurplegemButton_Possessed) {
        // A tree that isn't owned never gets as far as PayOut; the tap leads to the purchase
        // instead.
        UIManager::Instance().OpenUI(UIType::PurplegemBuyAlertCanvas);
    } else if (!PayOut()) {
        ShowPurplegemGeneratroTips();
    }
}

} // namespace Tavrelo::Game
