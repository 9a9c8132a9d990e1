/*
 * Lists the ruby packages, with the generator's row on top while the player has unlocked it but
 * does not own it yet. OnCreate binds m_rows to the list once; ReloadData rebuilds m_rows and
 * reloads the list each time the view is enabled, a purchase succeeds or an ad is dismissed. The
 * product's category alone decides which prefab and picture a row gets.
 */
#include "store/views/rubies/IAPCollectionView.h"

#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "store/views/rubies/RubyPackageItemViewCell.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(IAPCollectionView);

namespace {

constexpr const char* GENERATOR_PICTURE = "ui_common_sheets/bg_pgem_pay";

} // namespace

void IAPCollectionView::OnCreate() {
    const auto cellFor = [this](int row) {
        const bool isTree =
            m_rows[row].anIAPProduct.productCategory == IAPProductCategory::PurplegemGenerator;
        return isTree ? "prefab_iap/IAPPurplegemGeneratorCellView" : "prefab_iap/IAPCellView";
    };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<RubyPackageItemViewCell>({.size = {-50, 360}, .lineSpacing = 30, .cellFor = cellFor},
                                               m_rows, &IAPCollectionView::ShowRow);
}

// This list writes its titles in capitals, as the skin store's tab does not, and shows the generator by the
// picture that its gifts have.
void IAPCollectionView::ShowRow(RubyPackageItemViewCell& cell, const RubyPackageCellViewModel& row) {
    // The general filling comes first, so that the picture and title set below are the ones that
    // stay.
    cell.UpdateContents(row);
    if (row.anIAPProduct.productCategory == IAPProductCategory::PurplegemGenerator) {
        cell.GetNode().Child<Image>("content/iconInfo/icon").SetSprite(Sprite::Load(GENERATOR_PICTURE));
    }
    cell.GetNode()
        .Child<Text>("content/NameText")
        .SetText(UpperCaseText(row.anIAPProduct.GetFriendlyProductTitle()));
}

void IAPCollectionView::OnEnable() {
    Subscribe(MessageType::View_Ads_Dismissed, this, &IAPCollectionView::ReloadData);
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, &IAPCollectionView::ReloadData);
    Subscribe(MessageType::ApplicationFocusStatusChanged, this, [](const Message& message) {
        // Coming back to the application closes a waiting indicator that is still open; losing the
        // focus does nothing.
        if (message.Get<bool>("focusStatus") &&
            UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
            UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
        }
    });
    ReloadData();
}

void IAPCollectionView::ReloadData() {
    // Starting from a fresh list keeps repeated reloads from adding a second generator row.
    m_rows = RubyPackageCellViewModel::OnSale();
    if (Player().CheckUnlockCollectPurplegemButton() &&
        !Player().GetUserModel().is_collectPurplegemButton_Possessed) {
        // OnSale leaves the generator out, so it is added here. This relies on the generator being
        // the first released product: with another category the row would look like an ordinary
        // package.
        m_rows.insert(m_rows.begin(), {Player().GetReleasedIAPProducts().front(), "bg_tree_01.png"});
    }
    m_list.Reload();
}

} // namespace Tavrelo::Game
