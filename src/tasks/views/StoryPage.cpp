/*
 * Starts the story when the page first appears and does all the work of ending it. The ending is
 * static and touches no page members, so it can be called without a page; End wraps it so that it
 * can be registered as a component method.
 */
#include "tasks/views/StoryPage.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LogUtil.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/views/StoryButton.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(StoryPage).Method("OnStoryButtonClicked", &StoryPage::End);

void StoryPage::OnStoryButtonClicked() {
    AppContext& app = AppContext::Instance();
    if (app.IsNormalMode()) {
        app.PerformSNSLogin(SNSPlatform::GooglePlay);
    }
    AssetManager::UnloadAssetBundle("ui_comic_sheets");
    AssetManager::UnloadAssetBundle("prefab_story");
    LogUtil::Log(SectionFlags::LoginFlow, "on story button clicked ... ");
    Analytics::LogEvent("story_ends", {{"story_page_finished", "story_ends"}});
    // Records in the user model that the story has been shown, before the page is closed.
    Player().GetUserModel().HasShowedStory = true;
    UIManager::Instance().CloseUI(UIType::StoryCanvas);
}

void StoryPage::PlayStory() {
    StoryButton& story = Child<StoryButton>("root/Story");
    // The panel node is switched on before its routine starts. The page runs the routine, not the
    // button.
    story.GetNode().SetActive(true);
    StartRoutine(story.ComicAnimationProgress());
}

} // namespace Tavrelo::Game
