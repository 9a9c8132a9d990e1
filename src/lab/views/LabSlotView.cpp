/*
 * Draws one lab tile from its slot's status and sends taps out as messages, changing no slot
 * itself. UpdateContents stores the slot and redraws flask, button and countdown; while enabled, a
 * timer listener keeps the countdown and the finish price current. The small status predicates
 * decide together which parts show, so a change to one of them shifts both the drawing and the tap
 * handling.
 */
#include "lab/views/LabSlotView.h"

#include "app/rules/AppContext.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "state/views/AdTicketButtonView.h"

namespace Tavrelo::Game {
namespace {

using SlotStatus = LabResearchSlotStatus;

} // namespace

LUMFERN_COMPONENT(LabSlotView)
    .Method("OnActionButtonClickedForTutorial", &LabSlotView::OnActionButtonClicked);

void LabSlotView::OnCreate() {
    WhenClicked("content/icon", &LabSlotView::OnIconButtonClicked);
    WhenClicked("content/bottom", &LabSlotView::OnActionButtonClicked);
}

// Paired with OnDisable, so that the tile listens only while it is enabled. A slot need not be set
// yet: OnTimerEvent then finds status None and writes nothing.
void LabSlotView::OnEnable() {
    // On every tick of the game's timer.
    constexpr double EVERY_TICK = -1;
    AppContext::Instance().GetTimerManager().AddListener({this, &LabSlotView::OnTimerEvent}, EVERY_TICK);
}

void LabSlotView::OnDisable() {
    BaseBehaviour::OnDisable();
    AppContext::Instance().GetTimerManager().RemoveListener({this, &LabSlotView::OnTimerEvent});
}

// These two statuses have no box to open yet: one waits for the free flask, the other is for sale.
// Their icon tap asks for an explanation instead of acting on the slot.
bool LabSlotView::HasTip() const {
    return Status() == SlotStatus::FreeWaiting || Status() == SlotStatus::RubyEnable;
}

bool LabSlotView::HasBox() const {
    return Status() == SlotStatus::ResearchCompleted || Status() == SlotStatus::Free;
}

// FreeWaiting, Idle and None are left out, and so show the idle stand and no button.
bool LabSlotView::ShowsFlask() const {
    return HasBox() || Status() == SlotStatus::Researching || Status() == SlotStatus::RubyEnable;
}

// The slot is taken by value because a redraw passes the tile's own Slot() back in; the copy keeps
// the model alive while m_slot is replaced.
void LabSlotView::UpdateContents(std::shared_ptr<LabSlotModel> slot) {
    m_slot = std::move(slot);
    SetActiveAt("content", m_slot != nullptr);
    if (m_slot) {
        ShowFlask();
        ShowButton();
        // Fills the countdown at once, so a reused tile does not keep the previous slot's time
        // until the next tick.
        OnTimerEvent();
    }
}

void LabSlotView::ShowFlask() {
    SetActiveAt("content/icon/idle_flask_icon", !ShowsFlask());
    SetActiveAt("content/icon/flask_spine", ShowsFlask());
    SetActiveAt("content/icon/light_spine", HasBox());
    SetActiveAt("content/icon/TimeText",
                Status() == SlotStatus::Researching || Status() == SlotStatus::FreeWaiting);
    // Leaves before the config is read below, as a tile without a flask needs no skin.
    if (!ShowsFlask()) {
        return;
    }
    auto& flask = Child<ClipPlayer>("content/icon/flask_spine");
    // The skin follows the flask's level: level 2 wears "flask_reward_l2".
    flask.SetSkin(
        fmt::format("flask_reward_l{}", m_slot->ingrediantModel->GetIngrediantConfig().value().level));
    flask.Play(HasBox() ? "finishresearch_flask" : "researching");
}

void LabSlotView::ShowButton() {
    Node& button = Child("content/bottom");
    button.SetActive(ShowsFlask());
    const bool isResearching = Status() == SlotStatus::Researching;
    const bool offersVideo = m_slot->isVideoButtonState && (isResearching || Status() == SlotStatus::Free);
    // A finished flask opens at once, and so does a free one with no video on offer. A free flask
    // with a video shows the title instead of the open text.
    const bool opensAtOnce = HasBox() && !offersVideo;
    const char* title = isResearching ? "lab.research.finishnow"
                        : HasBox()    ? "lab.research.video"
                                      : "lab.research.buy";
    SetTextAt("content/bottom/title", Tr(title));
    button.Child("title").SetActive(!opensAtOnce);
    button.Child("openText").SetActive(opensAtOnce);
    // With the button visible, this leaves the price for a flask on sale, and for a running
    // research that offers no video.
    button.Child("price").SetActive(!HasBox() && !offersVideo);
    // The button offers a video only at times; in between it shows neither the video nor the ticket.
    button.Require<AdTicketButtonView>().UpdateView();
    if (!offersVideo) {
        button.Child("openVideo").SetActive(false);
        button.Child("AdTicket").SetActive(false);
    }
    // The sale price is fixed, so it is written once here; a running research gets its price from
    // OnTimerEvent, into the same text.
    if (Status() == SlotStatus::RubyEnable) {
        SetTextAt("content/bottom/price/Text",
                  std::to_string(m_slot->ingrediantModel->GetIngrediantConfig().value().price));
    }
}

void LabSlotView::OnTimerEvent() {
    if (Status() == SlotStatus::FreeWaiting) {
        SetTextAt("content/icon/TimeText",
                  Util::ToCountDownFormatString(m_slot->ingrediantModel->remainFreeSeconds()));
    } else if (Status() == SlotStatus::Researching) {
        const LabIngrediantModel& flask = *m_slot->ingrediantModel;
        SetTextAt("content/icon/TimeText", Util::ToCountDownFormatString(flask.remainSeconds()));
        // The cost of finishing now is asked for again on each tick, next to the remaining time.
        SetTextAt("content/bottom/price/Text", std::to_string(flask.neededRubyForBoostFinish()));
    }
}

// A tap on the icon does nothing while Researching or Free: those must be confirmed on the button,
// which may cost rubies or start a video.
void LabSlotView::OnIconButtonClicked() {
    if (HasTip()) {
        Send(MessageType::Lab_SlotIconClicked, {}, this);
    } else if (Status() == SlotStatus::ResearchCompleted || Status() == SlotStatus::Idle) {
        OnActionButtonClicked();
    }
}

// The tile goes along as the sender, since LabSlotsContentView casts it back to redraw just this
// tile.
void LabSlotView::OnActionButtonClicked() {
    Send(MessageType::Lab_SlotButtonClicked, {{"SlotModel", m_slot}}, this);
}

} // namespace Tavrelo::Game
