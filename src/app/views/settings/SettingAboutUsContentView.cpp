#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

// The last tab of the settings: rating, help, the maker's pages and the credits.
class SettingAboutUsContentView : public SettingListView {
protected:
    std::vector<Row> SetupViewModels() override {
        const AppContext& app = AppContext::Instance();
        const auto opening = [](UIType page) { return [page] { UIManager::Instance().OpenUI(page); }; };
        const auto browsing = [](std::string address) { return [address] { AppContext::OpenUrl(address); }; };
        const auto rate = [] { AppContext::Instance().ShowRateGameAlert(1); };
        const auto follow = [] {
            SettingActions::FollowUs(AppContext::Instance().CanShowLikeUsGameReward());
        };
        const char* networkIcon = APIManager::IsChinaModify() ? "icon_weibo_setting" : "icon_fb_setting";
        return {
            LinkRow("icon_rateus_setting", "setting.aboutus.rateUs", rate,
                    app.CanShowRateGameReward() ? AppContext::RUBY_REWARD_FOR_RATE : 0),
            LinkRow("icon_forum_setting", "setting.aboutus.goto.forum", browsing(AppContext::BBSUrl())),
            LinkRow("icon_game", "setting.othergames.title", opening(UIType::OtherGamesCanvas)),
            LinkRow("icon_tutorial_setting", "setting.aboutus.tutorial", browsing(AppContext::FaqUrl())),
            LinkRow("icon_faq_setting", "setting.aboutus.faq", browsing(AppContext::FaqUrl())),
            LinkRow(networkIcon, "setting.aboutus.likeUs", follow,
                    app.CanShowLikeUsGameReward() ? AppContext::RUBY_REWARD_FOR_LIKE : 0),
            LinkRow("icon_credits_setting", "setting.aboutus.credits", opening(UIType::CreditsCanvas)),
        };
    }
};

LUMFERN_COMPONENT(SettingAboutUsContentView);

} // namespace Tavrelo::Game
