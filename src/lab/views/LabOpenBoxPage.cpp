/*
 * Stages a box whose contents the player already owns, so nothing here changes what was earned.
 * SetUIParams stores the box and the old power-ups, hides the parts and starts Open, which runs
 * the flask, the unfolding and the parts in turn. While the cells count, their upgrade messages
 * gather in m_ModelToLevelup. Closing is possible once Open has set m_animationFinished, and leads
 * either to the upgrade page or on with the tutorial.
 */
#include "lab/views/LabOpenBoxPage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "lab/views/LabOpenBoxCell.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view FOOTER = "root/footer";
constexpr std::string_view RIBBON = "root/ribbon_anim";
constexpr std::string_view CONTENTS = "root/contants";
constexpr std::string_view HEADER = "root/contants/header";
constexpr std::string_view BOX_CELLS = "root/contants/powerupContentView/cells";
constexpr std::string_view CURRENCIES = "root/contants/powerupContentView/currencyBar";
constexpr std::string_view RUBIES = "root/contants/powerupContentView/currencyBar/colume1";
constexpr std::string_view PURPLE_GEMS = "root/contants/powerupContentView/currencyBar/colume2";

} // namespace

LUMFERN_COMPONENT(LabOpenBoxPage);

BasePage::Navigations LabOpenBoxPage::GetNavigations() {
    // The back key takes the same way as a tap on the root, so the check for the finished
    // animation covers both.
    return {[this] { OnCloseButtonClicked(); }};
}

void LabOpenBoxPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::View_PowerupUpgrade_Alert, this, &LabOpenBoxPage::OnReceivePowerupModel);
}

void LabOpenBoxPage::SetUIParams(const Params& params) {
    m_labBoxModel = *params.Get<std::shared_ptr<LabBoxModel>>("BoxModel");
    m_powerupModels = params.Get<std::vector<LabPowerupModel>>("OriginalPowerUpList");
    // Reset before the routine starts, since a value left from an earlier box would let a tap
    // close the page at once.
    m_animationFinished = false;
    SetTextAt(HEADER, Tr(fmt::format("lab.ingrediant.title.{}", m_labBoxModel.level)));
    for (const std::string_view hidden : {RIBBON, CONTENTS, HEADER, CURRENCIES, RUBIES, PURPLE_GEMS}) {
        SetActiveAt(hidden, false);
    }
    WhenClicked("root", &LabOpenBoxPage::OnCloseButtonClicked);
    StartRoutine(Open());
}

Routine LabOpenBoxPage::Open() {
    co_await OpenFlask();
    co_await Unfold(CONTENTS, {1082, 1630});
    co_await Unfold(HEADER, {624, 140});
    SetActiveAt(RIBBON, true);
    m_rubies = 0;
    m_purpleGems = 0;
    // Emptied before ShowParts, because the cells it starts report their levels into this list.
    m_ModelToLevelup.clear();
    co_await ShowParts();
    // The bar stays hidden while the parts are shown. The columns that ShowParts has switched on
    // inside it therefore appear only now, together with their final totals.
    SetActiveAt(CURRENCIES, true);
    SetTextAt(fmt::format("{}/ruby/Text", RUBIES), fmt::format("+{}", m_rubies));
    SetTextAt(fmt::format("{}/purplegems/Text", PURPLE_GEMS), fmt::format("+{}", m_purpleGems));
    m_animationFinished = true;
}

Routine LabOpenBoxPage::OpenFlask() {
    constexpr float FOOTER_Y = 45;
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    Node& footer = Child(FOOTER);
    auto& flask = footer.Require<ClipPlayer>();
    flask.SetTimeScale(2);
    flask.SetSkin(fmt::format("flask_reward_l{}", m_labBoxModel.level));
    co_await AnchorMoveYTo(footer, FOOTER_Y, 0.1f);
    co_await flask.Play("open_01_flask", false);
    co_await flask.Play("open_03_flask", false);
    // Not awaited, unlike the clips before it: the routine returns at once and the contents unfold
    // while this clip plays.
    flask.Play("open_04_flask", true);
}

Routine LabOpenBoxPage::Unfold(std::string_view path, Vec2 size) {
    Node& part = Child(path);
    part.SetActive(true);
    const Vec2 from = part.Size();
    // Grows from the size that the part has in the scene. From a width of 100 to 624, for example,
    // it is 362 wide halfway: 100 + 524 * 0.5.
    co_await ValueTo(&part, 0, 1, 0.2f,
                     [&part, from, size](float done) { part.SetSize(from + (size - from) * done); });
}

Routine LabOpenBoxPage::ShowParts() {
    constexpr float PART_SECONDS = 0.3f;
    // Counts the cells used, not the parts, so currencies in between leave no gap. A power-up for
    // which no cell is left isn't shown, though it has been paid like the others.
    int nextCell = 0;
    for (const LabSubBoxModel& part : m_labBoxModel.subBoxes) {
        if (part.type == LabSubBoxType::Currentcy && part.currencyType == CurrencyType::Ruby) {
            m_rubies += part.currencyQuantity;
            // A column for a currency that the box doesn't hold, or holds zero of, stays hidden.
            SetActiveAt(RUBIES, m_rubies > 0);
        } else if (part.type == LabSubBoxType::Currentcy && part.currencyType == CurrencyType::Purplegem) {
            m_purpleGems += part.currencyQuantity;
            SetActiveAt(PURPLE_GEMS, m_purpleGems > 0);
        } else if (part.type == LabSubBoxType::Powerup && nextCell < Child(BOX_CELLS).ChildCount()) {
            auto& cell = Child(BOX_CELLS).ChildAt(nextCell++).Require<LabOpenBoxCell>();
            cell.UpdateCellView(OriginOf(part.powerupConfigId), part.powerupQuantity);
        }
        // Every part takes this pause, even one that shows nothing, so five parts last 1.5
        // seconds. The cells go on counting meanwhile.
        co_await Seconds(PART_SECONDS);
    }
}

LabPowerupModel LabOpenBoxPage::OriginOf(const std::string& configId) const {
    const auto found = std::ranges::find(m_powerupModels, configId, &LabPowerupModel::configId);
    if (found != m_powerupModels.end()) {
        return *found;
    }
    // Not among the old power-ups, so this is the first find: the count starts from a default
    // model, marked as new.
    LabPowerupModel first;
    first.configId = configId;
    first.showNew = true;
    return first;
}

// The cells count side by side, but the levels of one power-up are announced together.
void LabOpenBoxPage::OnReceivePowerupModel(const Message& message) {
    const auto upgrade = message.Get<PowerupUpgradeViewModel>("Model");
    // Searches from the back for the last upgrade of the same power-up and inserts behind it. If
    // the list holds A2, B2 and then A3 arrives, it becomes A2, A3, B2. base() of the reverse
    // iterator is already the position after the match. A power-up without an entry goes to the
    // end.
    const auto last = std::ranges::find(m_ModelToLevelup.rbegin(), m_ModelToLevelup.rend(), upgrade.config,
                                        &PowerupUpgradeViewModel::config);
    m_ModelToLevelup.insert(last == m_ModelToLevelup.rend() ? m_ModelToLevelup.end() : last.base(), upgrade);
}

void LabOpenBoxPage::OnCloseButtonClicked() {
    if (!m_animationFinished) {
        return;
    }
    Send(MessageType::Lab_OpenSubBoxCompleted, {}, this);
    ClosePage();
    // Without upgrades nothing follows this page, so the tutorial is told to go on here. Otherwise
    // the upgrade page opens next and this message isn't sent.
    if (m_ModelToLevelup.empty()) {
        Send(MessageType::View_Tutorial_OnContinuation);
    } else {
        UIManager::Instance().OpenUI(UIType::PowerupUpgradeCanvas, {{"List", m_ModelToLevelup}});
    }
}

} // namespace Tavrelo::Game
