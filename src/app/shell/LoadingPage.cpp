#include "app/shell/LoadingPage.h"

#include "app/rules/LoadingFlow.h"
#include "app/shell/DebugConsole.h"
#include "app/shell/SimulatedSheetView.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {
namespace {

constexpr int LOADING_TIP_COUNT = 10;
constexpr int TAPS_TO_OPEN_CONSOLE = 3;
// The fill runs from the left edge of its frame.
constexpr float FULL_BAR_WIDTH = 360;

// These stay loaded for the rest of the process.
void PreLoaderAssetBundles() {
    for (const char* bundle : {"shaders_materials", "prefab_home", "prefab_tutorial", "audio"}) {
        if (Assets::FindBundle(bundle)) {
            AssetManager::LoadAssetBundleFromStreamingAssetsWithName(bundle);
        }
    }
}

} // namespace

LUMFERN_COMPONENT(LoadingPage);
LUMFERN_COMPONENT(LoadingProgress);

void LoadingPage::OnCreate() {
    WhenClicked("root/Cover/DebugButton", [this] {
        if (++m_debugClickedCount == TAPS_TO_OPEN_CONSOLE) {
            m_debugClickedCount = 0;
            DebugConsole::Open();
        }
    });
}

void LoadingPage::OnFirstFrame() {
    StartRoutine(PreloadOnceShown());
}

// The title screen needs none of this, and the start is over when it is first drawn. No sheet can be
// asked for before the login, which begins later still.
Routine LoadingPage::PreloadOnceShown() {
    co_await NextFrame();
    Assets::ReadIndexesAhead();
    PreLoaderAssetBundles();
    SimulatedSheetView::Install();
}

void LoadingPage::OnLateUpdate() {
    if (const LoadingFlow* flow = Scene::FindComponent<LoadingFlow>()) {
        auto& progress = Child<LoadingProgress>("root/Progres");
        progress.SetProgressValue(flow->Progress());
    }
}

void LoadingProgress::OnCreate() {
    SetTextAt("Border/Tips",
              Tr(fmt::format("loading.progress.tips{}", Random::Shared().Range(0, LOADING_TIP_COUNT))));
    SetProgressValue(0);
}

void LoadingProgress::SetProgressValue(float progress) {
    progress = std::min(progress, 1.0f);
    SetTextAt("Border/Text", fmt::format("{}%", std::ceil(progress * 100.0f)));
    Node& fill = Child("Border/Value");
    fill.SetActive(progress > 0);
    fill.SetWidth(progress * FULL_BAR_WIDTH);
}

} // namespace Tavrelo::Game
