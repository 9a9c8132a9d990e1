/*
 * Lists seven link rows in a fixed order and hands them to the shared settings list, which
 * supplies the rest of the tab. Each row carries only an icon, a text key and an event, and the
 * event is what runs when the row is tapped.
 */
#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

// The last tab of the settings: rating, help, the maker's pages and the credits.
class SettingAboutUsContentView : public SettingListView {
protected:
    // The stripe flags are written by hand and must keep alternating if a row is added or removed.
    // The reward amounts are passed along in any case, and the cell decides whether a badge shows
    // them.
    std::vector<Row> SetupViewModels() override {
        const char* networkIcon = APIManager::IsChinaModify() ? "icon_weibo_setting" : "icon_fb_setting";
        return {
            LinkRow(true, "icon_rateus_setting", "setting.aboutus.rateUs", Event::RateUsButtonClicked,
                    Style::Rate, AppContext::RUBY_REWARD_FOR_RATE),
            LinkRow(false, "icon_forum_setting", "setting.aboutus.goto.forum", Event::GoToForumButtonClicked),
            LinkRow(true, "icon_game", "setting.othergames.title", Event::GoToOtherGamesButtonClicked),
            LinkRow(false, "icon_tutorial_setting", "setting.aboutus.tutorial", Event::TutorialButtonClicked),
            LinkRow(true, "icon_faq_setting", "setting.aboutus.faq", Event::FaqButtonClicked),
            LinkRow(false, networkIcon, "setting.aboutus.likeUs", Event::LikeUsFaceBookButtonClicked,
                    Style::LikeUs, AppContext::RUBY_REWARD_FOR_LIKE),
            LinkRow(true, "icon_credits_setting", "setting.aboutus.credits", Event::CreditsButtonClicked),
        };
    }
};

LUMFERN_COMPONENT(SettingAboutUsContentView);

} // namespace Tavrelo::Game
