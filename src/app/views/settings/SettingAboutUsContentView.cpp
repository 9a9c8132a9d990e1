#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

// The last tab of the settings: rating, help, the maker's pages and the credits.
class SettingAboutUsContentView : public SettingListView {
protected:
    std::vector<Row> SetupViewModels() override {
        const AppContext& app = AppContext::Instance();

        const char* networkIcon = APIManager::IsChinaModify() ? "icon_weibo_setting" : "icon_fb_setting";
        return {
            LinkRow("icon_rateus_setting", "setting.aboutus.rateUs", Event::RateUsButtonClicked,
                    app.CanShowRateGameReward() ? AppContext::RUBY_REWARD_FOR_RATE : 0),
            LinkRow("icon_forum_setting", "setting.aboutus.goto.forum", Event::GoToForumButtonClicked),
            LinkRow("icon_game", "setting.othergames.title", Event::GoToOtherGamesButtonClicked),
            LinkRow("icon_tutorial_setting", "setting.aboutus.tutorial", Event::TutorialButtonClicked),
            LinkRow("icon_faq_setting", "setting.aboutus.faq", Event::FaqButtonClicked),
            LinkRow(networkIcon, "setting.aboutus.likeUs", Event::LikeUsFaceBookButtonClicked,
                    app.CanShowLikeUsGameReward() ? AppContext::RUBY_REWARD_FOR_LIKE : 0),
            LinkRow("icon_credits_setting", "setting.aboutus.credits", Event::CreditsButtonClicked),
        };
    }
};

LUMFERN_COMPONENT(SettingAboutUsContentView);

} // namespace Tavrelo::Game
