#include "state/views/HomeSoil.h"

#include "app/rules/AppContext.h"
#include "framework/AssetManager.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

void LayHomeSoil(Framework::AlphaChannelSplitableImage& background) {
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID("world_greenbelt");
    if (!world) {
        return;
    }
    background.SetSpriteRGB(Framework::AssetManager::LoadSprite(world->WorldSheetsAssetBundleName(),
                                                                world->SoilBgImageNameInHomePage_RGB()));
    background.SetMaterial(
        std::make_shared<Material>(Material{world->WorldSheetsMaterialName_AlphaChannelSplit()}));
    background.SetColor(Color::White());
}

} // namespace Tavrelo::Game
