#include "state/views/HomeSoil.h"

#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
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
    // The sheet stays loaded: every dialog stands on it, whichever world the player is in.
    const Bundle sheet = Framework::AssetManager::LoadAssetBundleFromStreamingAssetsWithName(
        world->WorldSheetsAssetBundleName());
    Sprite soil = sheet.LoadSprite(world->SoilBgImageNameInHomePage_RGB());
    if (!soil) {
        // The page's own panel stays, whole, rather than a blank or a panel repeated in tiles.
        Log::Warning("The soil \"{}\" is missing from \"{}\"", world->SoilBgImageNameInHomePage_RGB(),
                     world->WorldSheetsAssetBundleName());
        return;
    }
    background.SetSpriteRGB(std::move(soil));
    background.SetType(ImageType::Tiled);
    background.SetMaterial(
        std::make_shared<Material>(Material{world->WorldSheetsMaterialName_AlphaChannelSplit()}));
    background.SetColor(Color::White());
}

} // namespace Tavrelo::Game
