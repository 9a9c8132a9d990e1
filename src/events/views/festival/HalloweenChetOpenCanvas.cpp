/*
 * Presents the contents of a festival chest. Enabling the canvas subscribes it to the rewards
 * message, and SetUIParams then plays the sound and starts the unfolding. The pictures, texts and
 * amounts are filled in when the message arrives, so the canvas has to be listening before it is
 * sent.
 */
#include "events/views/festival/HalloweenChetOpenCanvas.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "events/views/festival/FestivalLook.h"
#include "framework/AudioManager.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

namespace {

// The length of one step; the header and the contents take one each, so the whole unfolding lasts
// 0.6 seconds.
constexpr float CHEST_UNFOLD_SECONDS = 0.3f;

} // namespace

LUMFERN_COMPONENT(HalloweenChetOpenCanvas);

BasePage::Navigations HalloweenChetOpenCanvas::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void HalloweenChetOpenCanvas::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::Events_Rewards, this, &HalloweenChetOpenCanvas::OnReceiveRewards);
    WhenClicked("root", [this] { ClosePage(); });
}

void HalloweenChetOpenCanvas::SetUIParams(const Params&) {
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    StartRoutine(Unfold());
}

Routine HalloweenChetOpenCanvas::Unfold() {
    // The second tween waits for this one, so the header is at full width before the contents
    // stretch down.
    co_await ScaleXTo(Child("root/header"), 1, CHEST_UNFOLD_SECONDS);
    co_await ScaleYTo(Child("root/contants"), 1, CHEST_UNFOLD_SECONDS);
}

void HalloweenChetOpenCanvas::OnReceiveRewards(const Message& message) {
    // Read when the message arrives and not on opening, so that the text, the tint and the unknown
    // mark all follow the ownership of that moment.
    const FestivalLook look = FestivalLook::Current();
    SetSpriteAt("root/chest", look.openChest);
    SetTextAt("root/contants/desc",
              Tr(look.isSkinOwned ? "common.event.openchest.desc1" : "common.event.openchest.desc2"));
    SetTextAt("root/contants/skin_name", look.skinName);
    SetSpriteAt("root/contants/skin_img", look.skinPicture);
    // Until it is won the dinosaur is a silhouette.
    SetColorAt("root/contants/skin_img", ColorUtil::HexColor(look.isSkinOwned ? "#FFFFFF" : "#000000B0"));
    SetActiveAt("root/contants/unknown", !look.isSkinOwned);

    // Each currency has a fixed column, and the message has to carry all three amounts as doubles,
    // including those that are zero.
    SetCurrencyDisplay(message.Get<double>("Energy"), "root/contants/currencyBar/colume1");
    SetCurrencyDisplay(message.Get<double>("Ruby"), "root/contants/currencyBar/colume2");
    SetCurrencyDisplay(message.Get<double>("Gem"), "root/contants/currencyBar/colume3");
}

void HalloweenChetOpenCanvas::SetCurrencyDisplay(double amount, std::string_view column) {
    // An amount of zero hides the column, so only the currencies that were in the chest are seen.
    SetActiveAt(column, amount > 0);
    SetTextAt(column, fmt::format("{}", CustomDouble(amount)));
}

} // namespace Tavrelo::Game
