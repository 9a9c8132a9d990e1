#include "store/views/packs/AppleWatchLuckyPackAlertPage.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "state/rules/CustomDouble.h"
#include "store/rules/LuckyPacks.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(AppleWatchLuckyPackAlertPage);

namespace {
constexpr std::string_view FIRST_WORLD_ID = "world_greenbelt";
} // namespace

void AppleWatchLuckyPackAlertPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root/bg_alert/detailAlert/LeftButton", &AppleWatchLuckyPackAlertPage::OnClickSubmit);
    UpdateContent();
}

void AppleWatchLuckyPackAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    ShowBackground();
}

void AppleWatchLuckyPackAlertPage::ShowBackground() {
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID(FIRST_WORLD_ID);
    if (!world) {
        return;
    }
    auto& background = Child<AlphaChannelSplitableImage>("root/bg_alert");
    background.SetSpriteRGB(AssetManager::LoadSprite(world->WorldSheetsAssetBundleName(),
                                                     world->SoilBgImageNameInHomePage_RGB()));
    background.SetMaterial(
        std::make_shared<Material>(Material{world->WorldSheetsMaterialName_AlphaChannelSplit()}));
    background.SetColor(Color::White());
}

void AppleWatchLuckyPackAlertPage::UpdateContent() {
    for (int level = LuckyPacks::ENERGY_LEVEL; level <= LuckyPacks::HIGHEST_LEVEL; ++level) {
        SetTextAt(fmt::format("root/bg_alert/detailAlert/packs/pack_{}/count", level),
                  fmt::format(" +{}", CustomDouble(LuckyPacks::Waiting(level))));
    }
    SetTextAt("root/bg_alert/detailAlert/Detail",
              Tr("alert.applewatch.lucky.pack.desc", AppContext::Instance().TotalLuckPacksCount()));
}

void AppleWatchLuckyPackAlertPage::OnClickSubmit() {
    if (LuckyPacks::OpenNext() && AppContext::Instance().TotalLuckPacksCount() > 0) {
        UpdateContent();
    } else {
        ClosePage();
    }
}

} // namespace Tavrelo::Game
