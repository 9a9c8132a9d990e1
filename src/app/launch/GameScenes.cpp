#include "app/launch/GameScenes.h"

#include "app/rules/AppContext.h"
#include "app/rules/LoadingFlow.h"
#include "engine/assets/Assets.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* LOADING_PAGE = "UI/Loading/LoadingCanvas";

// The loading page belongs to the scene and goes with it, so the page manager does not know of it.
void FillLoadingScene() {
    AudioManager::Instance();
    Node::Create("Preloader").Add<LoadingFlow>();
    if (!UIManager::HasScreen()) {
        return;
    }
    if (const Template page = Assets::LoadResourceTemplate(LOADING_PAGE)) {
        page.Instantiate();
    }
}

void FillMainScene() {
    Node::Create("HomeMain");
    UIManager::Instance().OpenUI(UIType::HomeCanvas, AssetSourceType::AssetBundle, "prefab_home",
                                 "HomeCanvas");
}

} // namespace

void DefineGameScenes() {
    Scene::Define(AppContext::LOADING_SCENE, &FillLoadingScene);
    Scene::Define(AppContext::MAIN_SCENE, &FillMainScene);
}

} // namespace Tavrelo::Game
