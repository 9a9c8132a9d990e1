/*
 * Draws the card of one plant in a help order and sends on its clicks. UpdateContents keeps the
 * view model, and Style decides between the donor of a filled wish, the quantity of an own one and
 * the donate offer on a friend's. The click handlers read the kept model later, sending donations
 * and visits as messages that SocialOrderContentView handles, while a click on the plant opens the
 * order alert directly.
 */
#include "social/views/orders/SocialPlantElementView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/text/StyledText.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/SocialLook.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {

namespace {

// Names of up to 8 characters stay whole; from 9 on, the first 4 are kept and four dots added. The
// count is taken after PlayerName, so it applies to the name as it would be displayed.
std::string ShortenedDonorName(const SocialTaskMemberDonated& donor) {
    constexpr int LONGEST_WHOLE_NAME = 8;
    constexpr int KEPT_CHARACTERS = 4;
    std::string name = SocialLook::PlayerName(donor.userName);
    const int length = CountGraphemes(name);
    if (length <= LONGEST_WHOLE_NAME) {
        return name;
    }
    for (int left = length; left > KEPT_CHARACTERS; --left) {
        // Cuts one grapheme off the end per turn, five turns for a name of 9. Cutting by bytes
        // could split a multi-byte character or a joined emoji.
        name.resize(LastGraphemeStart(name));
    }
    return name + "....";
}

} // namespace

bool SocialPlantElementViewModel::IsOwn() const {
    return socialFriendID == Player().UserId();
}

SocialPlantElementViewStyle SocialPlantElementViewModel::Style() const {
    using enum SocialPlantElementViewStyle;
    // Checked before ownership, so a filled wish shows its donor in the player's own order as well
    // as in a friend's.
    if (subOrder->MemberDonated) {
        return ShowComplete;
    }
    return IsOwn() ? ShowQuantity : ShowDonate;
}

LUMFERN_COMPONENT(SocialPlantElementView);

void SocialPlantElementView::OnCreate() {
    WhenClicked("WhiteBoard", &SocialPlantElementView::OnClickPlant);
    WhenClicked("avatarButton", &SocialPlantElementView::OnClickVisit);
    WhenClicked("BottomTip/ButtonDonate", &SocialPlantElementView::OnClickDonate);
}

void SocialPlantElementView::UpdateContents(const SocialPlantElementViewModel& viewModel) {
    // A copy is kept for the click handlers, and ShowDonateOffer reads it too, so it must be set
    // before that call.
    m_ViewModel = viewModel;
    const SocialTaskSubOrder& wish = *viewModel.subOrder;
    const bool isFilled = viewModel.Style() == SocialPlantElementViewStyle::ShowComplete;
    const bool takesDonation = viewModel.Style() == SocialPlantElementViewStyle::ShowDonate;
    // The board and the avatar take turns: an open wish can be clicked for its plant, a filled one
    // for its donor.
    SetActiveAt("WhiteBoard", !isFilled);
    SetActiveAt("avatarButton", isFilled);
    SetActiveAt("BottomTip/BottomImage", isFilled);
    SetActiveAt("BottomTip/QuantityText", !isFilled);
    SetActiveAt("BottomTip/BottomEnergyPrice", takesDonation);
    SetActiveAt("BottomTip/ButtonDonate", takesDonation);
    // A filled card puts the donor's name where the plant's would stand, so the plant is not
    // looked up at all.
    if (isFilled) {
        ShowDonor(*wish.MemberDonated);
        return;
    }

    const PlantConfig& kind = *AppContext::Instance().GetPlantConfigForConfigId(wish.PlantConfigId);
    SetTextAt("Name", kind.Name());
    Child<PlantImageView>("WhiteBoard/PlantImageView").Show(kind, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
    if (takesDonation) {
        ShowDonateOffer();
    } else {
        // An own wish shows just the amount asked for: 12 plants read "X12".
        SetTextAt("BottomTip/QuantityText", fmt::format("X{}", wish.PlantQuantity));
    }
}

void SocialPlantElementView::ShowDonor(const SocialTaskMemberDonated& donor) {
    Child<SocialAvatarUtil>("avatarButton").OnLoad(donor.userProfileImage);
    SetTextAt("Name", ShortenedDonorName(donor));
}

void SocialPlantElementView::ShowDonateOffer() {
    const SocialTaskSubOrder& wish = *m_ViewModel.subOrder;
    // The offer is enabled once the progress reaches the quantity: 5 of 8 is not enough, 8 of 8
    // is. The text and the button's sprite follow the same test.
    SetTextAt("BottomTip/QuantityText",
              RichText::Progress(wish.ProgressQuantity, wish.PlantQuantity, m_ViewModel.donateEnabled()));
    SetSpriteAt("BottomTip/ButtonDonate", SocialLook::OrangeButton(m_ViewModel.donateEnabled()));

    const std::vector<CurrencyType> listed = wish.Price.enabledCurrencyTypes();
    // The card has room for one reward, so the first listed currency with a price above zero is
    // taken. The iterator points into listed, which must therefore outlive its uses below.
    const auto paid =
        std::ranges::find_if(listed, [&wish](CurrencyType type) { return wish.Price[type] > 0; });
    // Overrides what UpdateContents set, hiding the price again when no currency pays anything.
    SetActiveAt("BottomTip/BottomEnergyPrice", paid != listed.end());
    if (paid != listed.end()) {
        SetSpriteAt("BottomTip/BottomEnergyPrice/CurrencyImage", DisplayAssets::GetCurrencyIconSprite(*paid));
        SetTextAt("BottomTip/BottomEnergyPrice/PriceText", fmt::format("+{}", wish.Price[*paid]));
    }
}

void SocialPlantElementView::OnClickDonate() {
    // The sprite alone does not stop a click, so the condition is tested again before anything is
    // sent.
    if (m_ViewModel.donateEnabled()) {
        // CenterLocation is the card's own position, from which the reward flies once the donation
        // has succeeded.
        Send(MessageType::View_Social_TaskOrder_ClickDonate, {{"SubOrder", m_ViewModel.subOrder},
                                                              {"FriendID", m_ViewModel.socialFriendID},
                                                              {"CenterLocation", GetNode().WorldPosition()},
                                                              {"EnableAnimation", true}});
    }
}

void SocialPlantElementView::OnClickVisit() {
    const auto& donor = m_ViewModel.subOrder->MemberDonated;
    // A donor without an ID cannot be visited, and a visit to the player's own home is left out.
    if (donor && !donor->id.empty() && donor->id != Player().UserId()) {
        Send(MessageType::View_Social_TaskOrder_ClickVisit, {{"DonateID", donor->id}});
    }
}

void SocialPlantElementView::OnClickPlant() {
    // Only a friend's plant opens the alert, and the alert receives the whole order rather than
    // this one wish.
    if (!m_ViewModel.IsOwn()) {
        UIManager::Instance().OpenUI(UIType::TaskAlertCanvas, {{"SocialOrderModel", m_ViewModel.order}},
                                     AssetSourceType::AssetBundle, "prefab_alert", "TaskDishAlertCanvas");
    }
}

} // namespace Tavrelo::Game
