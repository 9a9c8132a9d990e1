#include "events/views/BaseEventAlert.h"

#include "app/rules/AppContext.h"
#include "framework/AssetManager.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

constexpr std::string_view SOIL_BACKGROUND_WORLD_ID = "world_greenbelt";

} // namespace

BasePage::Navigations BaseEventAlert::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void BaseEventAlert::OnCreate() {
    BasePage::OnCreate();
    WhenClicked("root/bg_alert/btn_close", &BaseEventAlert::OnCloseButtonClicked);
}

void BaseEventAlert::LaySoilBackground() {
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID(SOIL_BACKGROUND_WORLD_ID);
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

} // namespace Tavrelo::Game
