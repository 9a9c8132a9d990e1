/*
 * Walks through a list of reached levels in one routine, which shows the first entry, waits for a
 * tap and then removes it. Taps do not change the page themselves: they release the lock that the
 * routine waits on. The routine closes the page after the last level. The list arrives with the
 * page's params, and a new set of params starts the routine afresh.
 */
#include "collection/views/SuperplantUpgradePage.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/PartViews.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SuperplantUpgradePage);

namespace {

constexpr float GROW_SECONDS = 0.165f;
// A full turn of the light takes 72 seconds.
constexpr float LIGHT_DEGREES_EACH_SECOND = 5;

// By rarity.
constexpr std::string_view RARITY_TEXT_COLOURS[] = {"#3897E7B8", "#f0a700B8", "#ab80ffB8"};

// The values come as finished text, so no rounding or formatting happens here. Both sides of the
// row show the same currency.
void ShowGain(const AttributeUpgradeCom& row, CurrencyType currency, const std::string& before,
              const std::string& after) {
    row.MOriginValue().SetText(before);
    row.MTarget().SetText(after);
    row.OriginIcon().SetSprite(DisplayAssets::GetCurrencyIconSprite(currency));
    row.TargetIcon().SetSprite(DisplayAssets::GetCurrencyIconSprite(currency));
}

} // namespace

void SuperplantUpgradePage::OpenAlert(std::vector<SuperplantUpgradeModel> models) {
    UIManager::Instance().OpenUI(UIType::SuperplantUpgradeCanvas, {{"Models", std::move(models)}});
}

// A press of the back key uses up its action, so each level on show has one.
BasePage::Navigations SuperplantUpgradePage::GetNavigations() {
    // Counted from the params, which keep the full list, and not from _mUpgradeList, which
    // shrinks. Three levels give three back actions, each doing what a tap does.
    const size_t levels = uiParams.Get<std::vector<SuperplantUpgradeModel>>("Models").size();
    return Navigations(levels, [this] { OnCloseButtonClicked(); });
}

void SuperplantUpgradePage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    if (params.Has("Models")) {
        _mUpgradeList = params.Get<std::vector<SuperplantUpgradeModel>>("Models");
    }
    // The old routine is stopped before a new one starts, since two would both erase from the same
    // list and skip levels. The list must be filled by then, as the routine ends at once on an
    // empty one.
    _mProgressHandle.Stop();
    _mProgressHandle = StartRoutine(ShowUpgrades());
}

void SuperplantUpgradePage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root", &SuperplantUpgradePage::OnCloseButtonClicked);
}

void SuperplantUpgradePage::OnUpdate() {
    Node& light = Child("root/superplant/icon/light");
    // Scaled by the frame's length, so the speed does not depend on the frame rate.
    light.SetRotation(light.Rotation() + LIGHT_DEGREES_EACH_SECOND * FrameLoop::DeltaSeconds());
}

void SuperplantUpgradePage::OnDisable() {
    Child<Button>("root").onClick.Clear();
    BasePage::OnDisable();
}

Routine SuperplantUpgradePage::ShowUpgrades() {
    while (!_mUpgradeList.empty()) {
        // Locked before the animations begin. A tap while they run already releases the lock, so
        // the wait below passes at once and the level moves on as soon as it has grown.
        _mWaitLock = true;
        UpdateContents(_mUpgradeList.front());
        // The contents grow first, then the header, which takes 0.33 seconds in all before the
        // plant appears.
        co_await ScaleTo(Child("root/contents"), 1.0f, GROW_SECONDS);
        co_await ScaleXTo(Child("root/header"), 1.0f, GROW_SECONDS);
        SetActiveAt("root/superplant", true);
        co_await Until([this] { return !_mWaitLock; });
        // Removed only after the tap, so the front of the list is the level on show throughout.
        _mUpgradeList.erase(_mUpgradeList.begin());
        if (_mUpgradeList.empty()) {
            ClosePage();
        }
    }
}

void SuperplantUpgradePage::OnCloseButtonClicked() {
    // The list is empty once the last level is done, or if none was given; no routine is then
    // waiting, so the page closes directly.
    if (_mUpgradeList.empty()) {
        ClosePage();
    } else {
        _mWaitLock = false;
    }
}

void SuperplantUpgradePage::UpdateContents(const SuperplantUpgradeModel& upgrade) {
    SetTextAt("root/superplant/name", upgrade.plantName);
    SetTextAt("root/header/Text", Tr("lab.powerup.level", upgrade.variationLevel));
    ShowGain(Child<AttributeUpgradeCom>("root/contents/frame/attribute (1)"), upgrade.rateType,
             upgrade.originGenRate, upgrade.targetGenRate);
    ShowGain(Child<AttributeUpgradeCom>("root/contents/frame/attribute (2)"), upgrade.rateType,
             upgrade.originStorage, upgrade.targetStorage);
    Child<PlantImageView>("root/superplant/icon/plant").UpdateWithPlantViewModel(upgrade.plantImageModel);

    // Counts from 0 for the colours, while the text key counts from 1: rarity 1 uses the second
    // colour and key number 2.
    const int rarity = ToInt(DisplayAssets::GetVariationType(upgrade.rateLevel));
    SetSpriteAt("root/superplant/icon/earth",
                DisplayAssets::GetPlantBaseSprite(PlantConfig::GetCellSlotBaseStyleByLevel(upgrade.rateLevel),
                                                  nullptr));
    SetTextAt("root/superplant/rate", Tr(DisplayAssets::GetVariationPlantLevelKey(rarity + 1)));
    Child<Text>("root/superplant/rate").SetColor(ColorUtil::HexColor(RARITY_TEXT_COLOURS[rarity]));
}

} // namespace Tavrelo::Game
