#include "collection/views/SuperplantUpgradePage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/PartViews.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SuperplantUpgradePage);

namespace {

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

BasePage::Navigations SuperplantUpgradePage::GetNavigations() {
    const size_t levels = uiParams.Get<std::vector<SuperplantUpgradeModel>>("Models").size();
    return Navigations(levels, [this] { m_isWaiting = false; });
}

void SuperplantUpgradePage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    WhenClicked("root", [this] { m_isWaiting = false; });
    StopAllRoutines();
    StartRoutine(ShowUpgrades(params.Get<std::vector<SuperplantUpgradeModel>>("Models")));
}

Routine SuperplantUpgradePage::ShowUpgrades(std::vector<SuperplantUpgradeModel> upgrades) {
    for (const SuperplantUpgradeModel& upgrade : upgrades) {
        m_isWaiting = true;
        UpdateContents(upgrade);
        co_await Child<ClipPlayer>("root").Play("present");
        co_await Until([this] { return !m_isWaiting; });
    }
    ClosePage();
}

void SuperplantUpgradePage::UpdateContents(const SuperplantUpgradeModel& upgrade) {
    SetTextAt("root/header/Text", Tr("lab.powerup.level", upgrade.variationLevel));
    SetTextAt("root/superplant/name", upgrade.plantName);
    SetTextAt("root/superplant/rate", Tr(DisplayAssets::GetVariationPlantLevelKey(upgrade.rateLevel)));
    Child<Image>("root/superplant/rate")
        .SetColor(DisplayAssets::GetVariationColor32(upgrade.rateLevel).WithAlpha(1));
    SetSpriteAt("root/superplant/icon/earth",
                DisplayAssets::GetPlantBaseSprite(PlantConfig::GetCellSlotBaseStyleByLevel(upgrade.rateLevel),
                                                  nullptr));
    Child<PlantImageView>("root/superplant/icon/plant").UpdateWithPlantViewModel(upgrade.plantImageModel);
    ShowGain(Child<AttributeUpgradeCom>("root/contents/frame/attribute (1)"), upgrade.rateType,
             upgrade.originGenRate, upgrade.targetGenRate);
    ShowGain(Child<AttributeUpgradeCom>("root/contents/frame/attribute (2)"), upgrade.rateType,
             upgrade.originStorage, upgrade.targetStorage);
}

} // namespace Tavrelo::Game
