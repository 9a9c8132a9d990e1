/*
 * Runs the life of the lab's slots: setting them up, repairing loaded ones, starting flasks,
 * finishing them and buying them outright. A research slot goes from idle to researching to
 * completed, and the box is made at completion; the free slot alternates between a wait and a
 * ready box. Slots live in the player's model, while LabController does the timing and calls back
 * into CompleteLabResearch. CheckThenInitLabResearchSlots has to come before the timers, which
 * read slots without checking them.
 */
#include "lab/rules/LabResearchRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabController.h"
#include "lab/rules/LabSlotModel.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr int RESEARCH_SLOTS = 3;
// The free slot always holds the flask of this level, so the table must keep one; see
// GenerateFreeIngrediantModel.
constexpr int FREE_FLASK_LEVEL = 2;

bool NeedsFlask(LabResearchSlotStatus status) {
    return status == LabResearchSlotStatus::Researching || status == LabResearchSlotStatus::ResearchCompleted;
}

// A damaged save may lose a slot, or the flask of one, or leave it a flask of no known kind, which can be
// neither timed nor drawn. A box waiting to be opened keeps its slot, with a flask of its own level.
void MendResearchSlot(std::shared_ptr<LabSlotModel>& slot) {
    // Slots in other states pass as they are, since they need no flask.
    if (slot && (!NeedsFlask(slot->slotStatus) ||
                 (slot->ingrediantModel && slot->ingrediantModel->GetIngrediantConfig()))) {
        return;
    }
    // Research that lost its flask has nothing left to save, but a finished box is worth keeping.
    const bool holdsBox =
        slot && slot->slotStatus == LabResearchSlotStatus::ResearchCompleted && slot->boxModel;
    // A box of level 3, for example, brings back the flask "lab_ingrediant_03". A level outside
    // the table finds nothing, and the slot is then replaced by a fresh one.
    const std::optional<LabIngrediantConfig> kind =
        holdsBox
            ? AppContext::Instance().labConfigDatabase().GetLabIngrediantConfigByLevel(slot->boxModel->level)
            : std::nullopt;
    if (!kind) {
        slot = std::make_shared<LabSlotModel>();
        return;
    }
    slot->ingrediantModel = std::make_shared<LabIngrediantModel>(kind->configId);
    slot->ingrediantModel->status = LabIngrediantStatus::ResearchCompleted;
}

} // namespace

LabController& LabResearchRules::GetLabController() {
    // Made on first use and then kept, because timer listeners are registered on this very object.
    if (!m_LabController) {
        m_LabController = std::make_shared<LabController>();
    }
    return *m_LabController;
}

void LabResearchRules::CheckThenInitLabResearchSlots() {
    if (Model().labResearchSlots_v2.empty()) {
        SetupInitLabResearchSlots();
    }
    std::ranges::for_each(Model().labResearchSlots_v2, MendResearchSlot);
    // A free slot without a flask cannot be timed or mended, so it is replaced by one that is
    // ready to open.
    if (!Model().freeLabResearchSlots || !Model().freeLabResearchSlots->ingrediantModel) {
        SetupInitFreeLabResearchSlots();
        return;
    }

    // Older saves hold another flask in the free slot, and a damaged one may have lost the box of a free slot
    // that is ready to open.
    LabSlotModel& slot = *Model().freeLabResearchSlots;
    // A flask is made here just to learn the id that the free slot should hold.
    const std::string freeFlaskId = GenerateFreeIngrediantModel()->configId;
    const bool lostItsBox = slot.slotStatus == LabResearchSlotStatus::Free && !slot.boxModel;
    if (slot.ingrediantModel->configId == freeFlaskId && !lostItsBox) {
        return;
    }
    // The counted seconds and the checkpoint stay, so a wait under way goes on from where it was.
    slot.ingrediantModel->configId = freeFlaskId;
    // An existing box came from the old flask and is made again. A slot that is still waiting has
    // no box and gets none before its time.
    if (slot.boxModel || lostItsBox) {
        slot.boxModel = User().GenerateLabBoxForIngrediantModel(*slot.ingrediantModel);
    }
}

void LabResearchRules::SetupInitLabResearchSlots() {
    Model().labResearchSlots_v2.clear();
    for (int i = 0; i < RESEARCH_SLOTS; ++i) {
        Model().labResearchSlots_v2.push_back(std::make_shared<LabSlotModel>());
    }
}

void LabResearchRules::SetupInitFreeLabResearchSlots() {
    auto slot = std::make_shared<LabSlotModel>();
    slot->slotStatus = LabResearchSlotStatus::Free;
    slot->ingrediantModel = GenerateFreeIngrediantModel();
    slot->boxModel = User().GenerateLabBoxForIngrediantModel(*slot->ingrediantModel);
    Model().freeLabResearchSlots = std::move(slot);
}

std::shared_ptr<LabIngrediantModel> LabResearchRules::GenerateFreeIngrediantModel() const {
    const LabConfigDatabase& tables = AppContext::Instance().labConfigDatabase();
    // Throws if the table has no flask of that level.
    return std::make_shared<LabIngrediantModel>(
        tables.GetLabIngrediantConfigByLevel(FREE_FLASK_LEVEL).value().configId);
}

void LabResearchRules::GenerateFreeWaitingLabResearchSlot() {
    auto slot = std::make_shared<LabSlotModel>();
    slot->slotStatus = LabResearchSlotStatus::FreeWaiting;
    slot->ingrediantModel = GenerateFreeIngrediantModel();
    // The wait counts from here; the new flask starts with no seconds counted.
    slot->ingrediantModel->CheckPointTime = AppContext::Instance().UtcNow();
    Model().freeLabResearchSlots = std::move(slot);
    // The slot must be in the model first, because the controller looks there for work.
    GetLabController().CheckThenStartResearch();
}

std::shared_ptr<LabSlotModel> LabResearchRules::GetFirstIdleLabResearchSlot() const {
    for (const auto& slot : Model().labResearchSlots_v2) {
        if (slot->slotStatus == LabResearchSlotStatus::Idle) {
            return slot;
        }
    }
    return nullptr;
}

// Flasks beyond the idle slots are left untouched: five flasks with two idle slots start two.
void LabResearchRules::StartLabResearch(const std::vector<std::shared_ptr<LabIngrediantModel>>& flasks) {
    if (flasks.empty()) {
        return;
    }
    for (const auto& flask : flasks) {
        // Searched anew for each flask, since the slot filled in the last round is no longer idle.
        const auto slot = GetFirstIdleLabResearchSlot();
        if (!slot) {
            break;
        }
        flask->CheckPointTime = AppContext::Instance().UtcNow();
        flask->status = LabIngrediantStatus::Researching;
        // The slot shares the caller's flask object, so the time counted later shows in both.
        slot->ingrediantModel = flask;
        slot->slotStatus = LabResearchSlotStatus::Researching;
    }
    // One call after the loop serves all the slots just filled.
    GetLabController().CheckThenStartResearch();
    Model().showNEWOnLabIcon = true;
}

// The slot must hold a flask. No message is sent here, because the timer and the boost each
// announce the end in their own way.
void LabResearchRules::CompleteLabResearch(LabSlotModel& slot) {
    slot.ingrediantModel->status = LabIngrediantStatus::ResearchCompleted;
    slot.slotStatus = LabResearchSlotStatus::ResearchCompleted;
    slot.boxModel = User().GenerateLabBoxForIngrediantModel(*slot.ingrediantModel);
}

void LabResearchRules::BoostLabResearchForSlot(const std::shared_ptr<LabSlotModel>& slot, bool free) {
    // The research may have ended by itself behind a dialog or a video.
    if (slot->slotStatus != LabResearchSlotStatus::Researching || !slot->ingrediantModel) {
        return;
    }

    if (!free) {
        const LabIngrediantModel& flask = *slot->ingrediantModel;
        // Worked out once, so that the sum checked, spent and logged is the same.
        const int price = flask.neededRubyForBoostFinish();
        // Without enough rubies the research simply goes on, with nothing changed in the slot.
        if (!User().AffordSpendCurrency(CurrencyType::Ruby, price)) {
            return;
        }
        User().SpendCurrency(CurrencyType::Ruby, price);
        const std::optional<LabIngrediantConfig> config = flask.GetIngrediantConfig();
        // Logged after the payment, so the total is what the player has left.
        Analytics::LogEvent("lab_research_accelerated",
                            {{"ingrediant_level", std::to_string(config ? config->level : 0)},
                             {"total_rubies", User().GetPossessedCurrency(CurrencyType::Ruby).ToString()},
                             {"spent_rubies", std::to_string(price)},
                             {"saved_secs", fmt::to_string(flask.remainSeconds())}});
    }
    // Takes the flask out of the researching state, so the next tick passes over it and does not
    // send the timer's message as well.
    CompleteLabResearch(*slot);
    Send(MessageType::Lab_BoostResearchCompleted, {{"SlotModel", slot}});
}

// Takes no slot and no research time: the flask exists just long enough to make its box, which is
// handed over in the message and not stored here.
void LabResearchRules::BuyLabResearchIngrediant(const LabIngrediantConfig& config) {
    User().SpendCurrency(config.currencyType, config.price);
    LabIngrediantModel flask(config.configId);
    flask.status = LabIngrediantStatus::ResearchCompleted;
    const auto box = User().GenerateLabBoxForIngrediantModel(flask);
    Analytics::LogEvent("lab_flask_purchased",
                        {{"flask_level", std::to_string(box->level)},
                         {"total_rubies", User().GetPossessedCurrency(CurrencyType::Ruby).ToString()},
                         {"spent_rubies", std::to_string(config.price)}});
    Send(MessageType::Lab_BuyIngrediantSuccess, {{"BoxModel", box}});
}

} // namespace Tavrelo::Game
