#include "app/launch/GameScenes.h"

#include "app/rules/AppContext.h"
#include "app/rules/LoadingFlow.h"
#include "app/shell/SimulatedSheetView.h"
#include "engine/assets/Assets.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* LOADING_PAGE = "UI/Loading/LoadingCanvas";

// These stay loaded for the rest of the process.
void PreLoaderAssetBundles() {
    for (const char* bundle : {"shaders_materials", "prefab_home", "prefab_tutorial", "audio"}) {
        if (Assets::FindBundle(bundle)) {
            AssetManager::LoadAssetBundleFromStreamingAssetsWithName(bundle);
        }
    }
}

// The loading page belongs to the scene and goes with it, so the page manager does not know of it.
void FillLoadingScene() {
    AudioManager::Instance();
    Node::Create("Preloader").Add<LoadingFlow>();
    if (!UIManager::HasScreen()) {
        return;
    }
    PreLoaderAssetBundles();
    SimulatedSheetView::Install();
    if (const Template page = Assets::LoadResourceTemplate(LOADING_PAGE)) {
        page.Instantiate();
    }
}

void FillMainScene() {
    UIManager::Instance().OpenUI(UIType::HomeCanvas, AssetSourceType::AssetBundle, "prefab_home",
                                 "HomeCanvas");
}

} // namespace

void DefineGameScenes() {
    Scene::Define(AppContext::LOADING_SCENE, &FillLoadingScene);
    Scene::Define(AppContext::MAIN_SCENE, &FillMainScene);
}

} // namespace Tavrelo::Game
