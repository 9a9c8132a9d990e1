#include "tasks/views/TutorialPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/rules/TutorialProgress.h"

namespace Tavrelo::Game {

bool TutorialPage::OpenTutorial(TutorialPageMode mode) {
    if (!TutorialProgress::MayBegin(mode)) {
        return false;
    }
    TutorialConfigDatabase::Instance().SetMode(mode);
    UIManager::Instance().OpenUI(UIType::TutorialCanvas, AssetSourceType::AssetBundle, "prefab_tutorial",
                                 "TutorialCanvas");
    return true;
}

} // namespace Tavrelo::Game
