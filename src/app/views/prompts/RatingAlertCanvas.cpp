/*
 * Runs a small state machine inside one page. m_ratingOption picks a row of SCREENS, Redraw writes
 * that row to the widgets, and a tap reaches Choose, which either moves to another row and
 * redraws, or carries out the action and closes. The page starts on the question and moves on to
 * the happy or the sad screen, with no way back to the question.
 */
#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/rules/TrackingUtil.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

// Asks whether the player enjoys the game, and then leads to the store or to the forum.
class RatingAlertCanvas : public BasePage {
public:
    UIType GetUIType() const override { return UIType::RatingAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { Close(); }};
    }

protected:
    void OnEnable() override {
        BasePage::OnEnable();
        // m_ratingOption is not reset here, so enabling the same object again shows the screen it
        // was on.
        Redraw();
    }

private:
    static constexpr std::string_view TITLE = "root/content/sorted_top/title";
    static constexpr std::string_view DESCRIPTION = "root/content/sorted_top/description";
    static constexpr std::string_view PICTURE = "root/content/sorted_top/picture";
    static constexpr std::string_view LEFT = "root/content/sorted_bottom/button_bar/left_button";
    static constexpr std::string_view RIGHT = "root/content/sorted_bottom/button_bar/right_button";
    static constexpr std::string_view BADGE = "root/content/sorted_bottom/button_bar/ruby";

    // What each screen writes, and where its badge sits beside the Rate button.
    struct Screen {
        RateGameOptions option;
        const char* description;
        const char* picture;
        // Caption keys, not display text: "ratebutton" is translated as
        // view.alert.rating.ratebutton, and the same word tells Choose what was tapped.
        const char* left;
        const char* right;
        // Empty on the question screen, which therefore never shows the reward.
        std::optional<Vec2> badgeAt;
    };
    // Each value that m_ratingOption can take needs a row, since Redraw dereferences the search
    // result directly. The rate button is on the right of the happy screen and on the left of the
    // sad one, hence a badge at 160 on one and -230 on the other.
    static constexpr Screen SCREENS[] = {
        {RateGameOptions::RateGame, "ask", "bg_rating_ask", "unenjoybutton", "enjoybutton", std::nullopt},
        {RateGameOptions::EnjoyGame, "enjoy", "bg_rating_happy", "feedbackbutton", "ratebutton",
         Vec2{160, -5}},
        {RateGameOptions::NotEnjoyGame, "notenjoy", "bg_rating_sad", "ratebutton", "feedbackbutton",
         Vec2{-230, -5}},
    };

    void Redraw() {
        const Screen& screen = *std::ranges::find(SCREENS, m_ratingOption, &Screen::option);
        WhenClicked("root/bg_alert/btn_close", [this] { Close(); });
        // Hidden first and shown again only when a reward is due and the row has a place for it.
        SetActiveAt(BADGE, false);
        const bool rewarded = AppContext::Instance().CanShowRateGameReward();

        SetTextAt(TITLE, Tr("view.alert.rating.title"));
        SetTextAt(DESCRIPTION, Tr(fmt::format("view.alert.rating.desc.{}", screen.description)));
        SetSpriteAt(PICTURE, Sprite::Load(fmt::format("ui_rating_sheets/{}", screen.picture)));
        SetButton(LEFT, screen.left);
        SetButton(RIGHT, screen.right);
        if (rewarded && screen.badgeAt) {
            SetActiveAt(BADGE, true);
            Child(BADGE).SetAnchoredPosition(*screen.badgeAt);
            SetTextAt(std::string(BADGE) + "/text", fmt::format("+{}", AppContext::RUBY_REWARD_FOR_RATE));
        }
    }

    void SetButton(std::string_view path, std::string_view caption) {
        SetTextAt(std::string(path) + "/Text", Tr(fmt::format("view.alert.rating.{}", caption)));
        // The handler owns a copy of the caption, as it runs long after the view passed in here.
        WhenClicked(path, [this, choice = std::string(caption)] { Choose(choice); });
    }

    void Choose(std::string_view choice) {
        // On the question screen this gives "dislike", but the branch taken from there does not
        // use it.
        const char* opinion = m_ratingOption == RateGameOptions::EnjoyGame ? "like" : "dislike";
        if (choice == "enjoybutton" || choice == "unenjoybutton") {
            const bool enjoys = choice == "enjoybutton";
            m_ratingOption = enjoys ? RateGameOptions::EnjoyGame : RateGameOptions::NotEnjoyGame;
            AppContext::Instance().appModel().RateGameOption = m_ratingOption;
            // choice views a string owned by the tapped button's handler, and Redraw sets new
            // handlers, so what follows reads enjoys instead.
            Redraw();
            TrackingUtil::TrackRating("first", enjoys ? "like" : "dislike");
        } else if (choice == "ratebutton") {
            SettingActions::Rate();
            TrackingUtil::TrackRating(opinion, "rating");
            Close();
        } else {
            SettingActions::GiveFeedback();
            TrackingUtil::TrackRating(opinion, "feedback");
            Close();
        }
    }

    void Close() {
        for (const char* bundle : {"ui_rating_sheets", "prefab_alert"}) {
            AssetManager::UnloadAssetBundle(bundle);
        }
        ClosePage();
    }

    RateGameOptions m_ratingOption = RateGameOptions::RateGame;
};

LUMFERN_COMPONENT(RatingAlertCanvas);

} // namespace Tavrelo::Game
