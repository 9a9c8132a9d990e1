#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/rules/TrackingUtil.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

// Asks whether the player enjoys the game, and then leads to the store or to the forum.
class RatingAlertCanvas : public BasePage {
public:
    UIType GetUIType() const override { return UIType::RatingAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override {
        WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
        SetButton(LEFT, "unenjoybutton", [this] { Answer(RateGameOptions::NotEnjoyGame); });
        SetButton(RIGHT, "enjoybutton", [this] { Answer(RateGameOptions::EnjoyGame); });
    }

private:
    static constexpr std::string_view LEFT = "root/bg_alert/button_bar/left_button";
    static constexpr std::string_view RIGHT = "root/bg_alert/button_bar/right_button";

    void SetButton(std::string_view path, const std::string& caption, Action action) {
        SetTextAt(path, Tr("view.alert.rating." + caption));
        WhenClicked(path, std::move(action));
    }

    void Answer(RateGameOptions answer) {
        const bool enjoys = answer == RateGameOptions::EnjoyGame;
        const char* opinion = enjoys ? "like" : "dislike";
        AppContext::Instance().appModel().RateGameOption = answer;
        TrackingUtil::TrackRating("first", opinion);

        SetTextAt("root/bg_alert/description",
                  Tr(enjoys ? "view.alert.rating.desc.enjoy" : "view.alert.rating.desc.notenjoy"));
        SetSpriteAt("root/bg_alert/picture", Sprite::Load(enjoys ? "ui_rating_sheets/bg_rating_happy"
                                                                 : "ui_rating_sheets/bg_rating_sad"));
        const std::string_view rateButton = enjoys ? RIGHT : LEFT;
        SetButton(rateButton, "ratebutton", [this, opinion] {
            SettingActions::Rate();
            TrackingUtil::TrackRating(opinion, "rating");
            ClosePage();
        });
        SetButton(enjoys ? LEFT : RIGHT, "feedbackbutton", [this, opinion] {
            SettingActions::GiveFeedback();
            TrackingUtil::TrackRating(opinion, "feedback");
            ClosePage();
        });

        constexpr std::string_view BADGE = "root/bg_alert/button_bar/ruby";
        SetActiveAt(BADGE, AppContext::Instance().CanShowRateGameReward());
        SetTextAt(BADGE, fmt::format("+{}", AppContext::RUBY_REWARD_FOR_RATE));
        Child(BADGE).SetAnchoredX(Child(rateButton).AnchoredPosition().x + Child(rateButton).Size().x / 4);
    }
};

LUMFERN_COMPONENT(RatingAlertCanvas);

} // namespace Tavrelo::Game
