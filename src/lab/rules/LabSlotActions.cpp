/*
 * Decides what the lab's slots offer and carries out their buttons. Act picks the action from the
 * slot's status; rubies and videos finish their work later in callbacks, which therefore hold the
 * slot or a copy of the flask themselves. isVideoButtonState ties the two halves together:
 * ChooseVideoSlot and SupplySlots set it, and FinishResearch and OpenFreeBox read it to choose
 * between a video and the other way. Both kinds of box end in OpenBox, which pays before it shows.
 */
#include "lab/rules/LabSlotActions.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/rules/LabSlotModel.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

void LabSlotActions::ChooseVideoSlot() {
    bool isChosen = false;
    // The order of the slots decides. If three researches run and the last two are near enough to
    // their end, the flags become false, true, false. Once one is chosen, the time of the later
    // ones is no longer asked for.
    for (const SlotPtr& slot : Player().GetUserModel().labResearchSlots_v2) {
        if (slot->slotStatus == LabResearchSlotStatus::Researching) {
            slot->isVideoButtonState =
                !isChosen && Player().IsPlayRewardedVideoByTime(slot->ingrediantModel->remainSeconds());
            isChosen |= slot->isVideoButtonState;
        }
    }
}

std::vector<LabSlotActions::SlotPtr> LabSlotActions::SupplySlots() {
    constexpr int FIRST_LEVEL_FOR_SALE = 3;
    UserModel& model = Player().GetUserModel();
    // Until the tutorial has finished, the free box opens without a video. OpenFreeBox relies on
    // this flag, so it is brought up to date whenever the tiles are built.
    model.freeLabResearchSlots->isVideoButtonState = model.hasLabTutorialFinished;

    std::vector<SlotPtr> slots{model.freeLabResearchSlots};
    for (const LabIngrediantConfig& flask :
         AppContext::Instance().labConfigDatabase().labIngrediantConfigs()) {
        if (flask.level >= FIRST_LEVEL_FOR_SALE) {
            // The reference points into the vector, so it holds only until the next emplace_back,
            // which comes in the next round at the earliest.
            const SlotPtr& slot = slots.emplace_back(std::make_shared<LabSlotModel>());
            slot->slotStatus = LabResearchSlotStatus::RubyEnable;
            slot->ingrediantModel = std::make_shared<LabIngrediantModel>(flask.configId);
        }
    }
    return slots;
}

// The slot is taken by value, so that it stays alive while its action runs, even if the list that
// held it is rebuilt. None and FreeWaiting have no action.
void LabSlotActions::Act(SlotPtr slot, Redraw redraw) {
    switch (slot->slotStatus) {
    case LabResearchSlotStatus::Idle:
        return TinyTipsPage::OpenWithTips(Tr("tinytips.lab.slot.get.tip"));
    case LabResearchSlotStatus::Researching:
        return FinishResearch(slot, std::move(redraw));
    case LabResearchSlotStatus::ResearchCompleted:
        return OpenResearchedBox(*slot);
    case LabResearchSlotStatus::RubyEnable:
        return BuyFlask(*slot);
    case LabResearchSlotStatus::Free:
        return OpenFreeBox(slot);
    default:
        return;
    }
}

void LabSlotActions::FinishResearch(const SlotPtr& slot, Redraw redraw) {
    // Act may be called without redraws, and calling an empty std::function throws.
    const auto run = [](const std::function<void()>& function) {
        if (function) {
            function();
        }
    };
    if (!slot->isVideoButtonState) {
        AlertController::SpendRubies(slot->ingrediantModel->neededRubyForBoostFinish(),
                                     [slot, run, tile = std::move(redraw.tile)] {
                                         Player().BoostLabResearchForSlot(slot, false);
                                         run(tile);
                                     });
    } else if (AdController* ads = Player().adController()) {
        // The order matters: the research is finished first, then the video offer moves on to
        // another slot, and only then is the list drawn from the new flags. Without an ad
        // controller the press does nothing.
        const auto finish = [slot, run, list = std::move(redraw.list)] {
            Player().BoostLabResearchForSlot(slot, true);
            ChooseVideoSlot();
            run(list);
        };
        ads->ShowAdAndLog(finish, AdVideoType::SpeedUp_Lab, "ad_flask_arrived");
    }
}

// The slot falls back to its defaults, Idle with neither flask nor box, whether or not it held a
// box. The local pointer keeps the box alive for the page and the event.
void LabSlotActions::OpenResearchedBox(LabSlotModel& slot) {
    // Emptied first, so that no save in between holds both the box and its contents.
    const std::shared_ptr<LabBoxModel> box = std::exchange(slot, LabSlotModel()).boxModel;
    if (box) {
        OpenBox(box);
        Analytics::LogEvent("flask_opened", {{"flask_level", std::to_string(box->level)}});
    }
}

void LabSlotActions::BuyFlask(const LabSlotModel& slot) {
    // Copied, because the callback may run after the tile's slot is gone. The slot must name a
    // flask that has a config, as those from SupplySlots do.
    const LabIngrediantConfig flask = slot.ingrediantModel->GetIngrediantConfig().value();
    AlertController::SpendRubies(flask.price, [flask] { Player().BuyLabResearchIngrediant(flask); });
}

void LabSlotActions::OpenFreeBox(const SlotPtr& slot) {
    // The lab's tutorial must find the box again after a restart, so it stays until that has ended.
    if (!slot->isVideoButtonState) {
        return OpenBox(slot->boxModel);
    }
    AdController* ads = Player().adController();
    if (!ads || !ads->HasAd()) {
        return TinyTipsPage::OpenWithTips(Tr("iap.alert.watchLater.desc"));
    }
    const auto open = [slot] {
        // A video takes time, so the box is paid only if this is still the user's free slot when
        // it ends. The next waiting slot is generated before the old box is paid.
        if (slot == Player().GetUserModel().freeLabResearchSlots) {
            Player().GenerateFreeWaitingLabResearchSlot();
            OpenBox(slot->boxModel);
        }
    };
    ads->ShowAdAndLog(open, AdVideoType::SpeedUp_Lab, "ad_free_flask_watched");
}

void LabSlotActions::OpenBox(const std::shared_ptr<LabBoxModel>& box) {
    if (!box) {
        return;
    }
    // Copies of the models, not their pointers: paying the box may change the models, and the page
    // counts up from the old levels.
    std::vector<LabPowerupModel> before;
    for (const auto& powerup : Player().GetUserModel().labPowerupModels_v2) {
        before.push_back(*powerup);
    }
    Player().EarnLabBox(*box);
    UIManager::Instance().OpenUI(UIType::LabOpenBoxCanvas,
                                 {{"OriginalPowerUpList", before}, {"BoxModel", box}});
}

} // namespace Tavrelo::Game
