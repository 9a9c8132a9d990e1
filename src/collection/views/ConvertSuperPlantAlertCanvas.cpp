#include "collection/views/ConvertSuperPlantAlertCanvas.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ConvertSuperPlantAlertCanvas);

namespace {

// Whose soil lies under the notice.
constexpr std::string_view NOTICE_BACKGROUND_WORLD_ID = "world_greenbelt";

} // namespace

BasePage::Navigations ConvertSuperPlantAlertCanvas::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void ConvertSuperPlantAlertCanvas::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID(NOTICE_BACKGROUND_WORLD_ID);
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

void ConvertSuperPlantAlertCanvas::OnCreate() {
    for (const char* button : {"root/bg_alert/contents/con_buttons/GoButton", "root/bg_alert/btn_close"}) {
        WhenClicked(button, [this] { ClosePage(); });
    }
}

} // namespace Tavrelo::Game
