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

constexpr std::string_view BOX_CELLS = "root/contants/powerupContentView/cells";
constexpr std::string_view BOX_CURRENCIES = "root/contants/powerupContentView/currencyBar";

} // namespace

LUMFERN_COMPONENT(LabOpenBoxPage);

BasePage::Navigations LabOpenBoxPage::GetNavigations() {
    return {[this] { StartRoutine(CloseWhenShown()); }};
}

// The back key is offered to a page only once, so an early press must not be lost.
Routine LabOpenBoxPage::CloseWhenShown() {
    co_await Until([this] { return m_animationFinished; });
    OnCloseButtonClicked();
}

void LabOpenBoxPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::View_PowerupUpgrade_Alert, this, &LabOpenBoxPage::OnReceivePowerupModel);
}

void LabOpenBoxPage::SetUIParams(const Params& params) {
    m_labBoxModel = *params.Get<std::shared_ptr<LabBoxModel>>("BoxModel");
    m_powerupModels = params.Get<std::vector<LabPowerupModel>>("OriginalPowerUpList");
    SetTextAt("root/contants/header", Tr(fmt::format("lab.ingrediant.title.{}", m_labBoxModel.level)));
    WhenClicked("root", &LabOpenBoxPage::OnCloseButtonClicked);
    StartRoutine(Open());
}

Routine LabOpenBoxPage::Open() {
    co_await OpenFlask();
    co_await Sibling<ClipPlayer>().Play("reveal");
    co_await ShowPowerups();
    ShowCurrency(CurrencyType::Ruby, "colume1", "ruby/Text");
    ShowCurrency(CurrencyType::Purplegem, "colume2", "purplegems/Text");
    SetActiveAt("root/continue", true);
    m_animationFinished = true;
}

Routine LabOpenBoxPage::OpenFlask() {
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    auto& flask = Child<ClipPlayer>("root/footer");
    flask.SetSkin(fmt::format("flask_reward_l{}", m_labBoxModel.level));
    flask.SetTimeScale(2);
    co_await flask.Play("open_01_flask", false);
    co_await flask.Play("open_03_flask", false);
    flask.Play("open_04_flask", true);
}

Routine LabOpenBoxPage::ShowPowerups() {
    constexpr float PART_SECONDS = 0.3f;
    int nextCell = 0;
    for (const LabSubBoxModel& part : m_labBoxModel.subBoxes) {
        if (part.type == LabSubBoxType::Powerup) {
            auto& cell = Child(BOX_CELLS).ChildAt(nextCell++).Require<LabOpenBoxCell>();
            cell.UpdateCellView(OriginOf(part.powerupConfigId), part.powerupQuantity);
            co_await Seconds(PART_SECONDS);
        }
    }
}

void LabOpenBoxPage::ShowCurrency(CurrencyType currency, const std::string& column,
                                  const std::string& amount) {
    CustomDouble total;
    for (const LabSubBoxModel& part : m_labBoxModel.subBoxes) {
        if (part.type == LabSubBoxType::Currentcy && part.currencyType == currency) {
            total += part.currencyQuantity;
        }
    }
    SetActiveAt(fmt::format("{}/{}", BOX_CURRENCIES, column), total > 0);
    SetTextAt(fmt::format("{}/{}/{}", BOX_CURRENCIES, column, amount), fmt::format("+{}", total));
}

LabPowerupModel LabOpenBoxPage::OriginOf(const std::string& configId) const {
    const auto found = std::ranges::find(m_powerupModels, configId, &LabPowerupModel::configId);
    if (found != m_powerupModels.end()) {
        return *found;
    }
    LabPowerupModel first;
    first.configId = configId;
    first.showNew = true;
    return first;
}

// The cells count side by side, but the levels of one power-up are announced together.
void LabOpenBoxPage::OnReceivePowerupModel(const Message& message) {
    const auto upgrade = message.Get<PowerupUpgradeViewModel>("Model");
    const auto last = std::ranges::find(m_ModelToLevelup.rbegin(), m_ModelToLevelup.rend(), upgrade.config,
                                        &PowerupUpgradeViewModel::config);
    m_ModelToLevelup.insert(last == m_ModelToLevelup.rend() ? m_ModelToLevelup.end() : last.base(), upgrade);
}

void LabOpenBoxPage::OnCloseButtonClicked() {
    if (!m_animationFinished) {
        return;
    }
    for (LabOpenBoxCell* cell : Child(BOX_CELLS).GetAllInChildren<LabOpenBoxCell>()) {
        cell->FinishCounting();
    }
    Send(MessageType::Lab_OpenSubBoxCompleted, {}, this);
    ClosePage();
    if (m_ModelToLevelup.empty()) {
        Send(MessageType::View_Tutorial_OnContinuation);
    } else {
        UIManager::Instance().OpenUI(UIType::PowerupUpgradeCanvas, {{"List", m_ModelToLevelup}});
    }
}

} // namespace Tavrelo::Game
