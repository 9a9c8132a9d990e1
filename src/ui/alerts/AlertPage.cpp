/*
 * Fills the one alert canvas from a loose set of parameters, wires its buttons and stacks the
 * visible parts into a panel of fitting height. SetUIParams reads the two styles first, because
 * Body and ButtonBar build their node paths from them. The set-up steps then switch nodes on or
 * off, and Arrange comes last since it measures only what is active by then. The close action is
 * kept outside the page in a static slot, where the static Open and OnCloseClicked can reach it
 * without an instance.
 */
#include "ui/alerts/AlertPage.h"

#include "app/rules/AppContext.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/CommonUpdateButton.h"
#include "state/views/HomeSoil.h"
#include "state/views/PlantImageView.h"
#include "ui/alerts/AlertParts.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "ui/widgets/LocalizedTextFont.h"

#include <utility>

namespace Tavrelo::Game {
namespace {

// Heights of the alert's parts.
constexpr float TITLE_ROOM = 190;
constexpr float PLATE_ROOM = 130;
constexpr float BUTTONS_ROOM = 230;
constexpr float BUTTON_TIPS_ROOM = 70;
constexpr float LEAST_TEXT_ROOM = 130;
constexpr float MOST_TEXT_ROOM = 640;
constexpr float PART_SPACING = 20;
constexpr float LEAST_PICTURE_SCALE = 0.4f;
constexpr Vec2 PLATE_TITLE_SIZE{612, 102};
constexpr float PLATE_TITLE_LIFT = 6;
constexpr float WIDE_SCREEN_SCALE = 1.3f;

struct AlertClosedSlot {
    Action action;
};

// The slot is shared by all alerts: an action that no close ran yet waits for the next one.
void KeepOnClosed(const Params& params) {
    // Only a present key writes the slot, and it replaces whatever action was still waiting there.
    if (params.Has("OnClosed")) {
        Static<AlertClosedSlot>().action = AlertParts::Read<Action>(params, "OnClosed");
    }
}

// Counts and prices keep the Latin font; captions take the language's.
void MarkDigitText(const Node& button, bool isDigitText) {
    auto& font = button.Child<LocalizedTextFont>("Text");
    font.IsDigitText = isDigitText;
    font.UpdateDigitSetting();
}

} // namespace

LUMFERN_COMPONENT(AlertPage)
    .Method("CallActionForTutorial", &AlertPage::CallActionForTutorial)
    .Method("CurrencyButtonForTutorial", &AlertPage::CurrencyButtonForTutorial);

Params AlertPage::MakeParams(std::string title, std::string detail, ButtonStyle buttons) {
    return {{"AlertStyle", AlertTitle::TitleDetail},
            {"ButtonStyle", buttons},
            {"CloseButtonStyle", CloseButtonStyle::Display},
            {"SpecialStyle", SpecialStyle::None},
            {"Title", std::move(title)},
            {"Detail", std::move(detail)}};
}

void AlertPage::Open(Params params, int sortingLayer) {
    UIManager& pages = UIManager::Instance();
    // This test comes before KeepOnClosed, so a refused request cannot replace the close action of
    // the alert that is already open.
    if (pages.HasOpenUI(UIType::AlertCanvas)) {
        return;
    }
    // Set here too, for the rules that run with no screen, where no alert is set up.
    KeepOnClosed(params);
    // The parameters are moved away here, so KeepOnClosed has to read them first.
    pages.OpenUI(UIType::AlertCanvas, std::move(params), AssetSourceType::AssetBundle, "prefab_alert",
                 "AlertCanvas", sortingLayer);
}

void AlertPage::OnCloseClicked() {
    // The slot is emptied before the action runs, so an action that itself calls OnCloseClicked
    // does not start itself again. It also runs ahead of CloseUI: an Open made from inside it
    // meets this alert still open and is dropped.
    if (const Action onClosed = std::exchange(Static<AlertClosedSlot>().action, nullptr)) {
        onClosed();
    }
    UIManager::Instance().CloseUI(UIType::AlertCanvas);
}

void AlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    m_AlertStyle = AlertParts::Read<AlertTitle>(params, "AlertStyle");
    m_ButtonStyle = AlertParts::Read<ButtonStyle>(params, "ButtonStyle");
    // The action is held only if the tutorial is open at this moment; a tutorial that opens later
    // gets nothing from this alert.
    if (UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
        mHoldActionForTutorial = AlertParts::Read<Action>(params, "LeftAction");
    }
    KeepOnClosed(params);

    LayHomeSoil(Child<Framework::AlphaChannelSplitableImage>("root/bg_alert"));
    Body().SetActive(true);
    ButtonBar().SetActive(true);
    AlertParts::SetText(Body().Child("Title"), params, "Title");
    AlertParts::SetText(Body().Child("Detail"), params, "Detail");
    SetUpClosing();
    if (m_AlertStyle == AlertTitle::TitleAndButtonDetail) {
        SetUpDetailedButtons();
    } else {
        SetUpButtons();
    }
    SetUpButtonDetails();
    // Present at all, it switches the button on: the value is not read.
    if (uiParams.Has("LeftButtonEnable")) {
        // SwitchSpecialStyle runs later, and its MarkLeftButton may switch the button off again,
        // so a price the player cannot pay wins over this key.
        ButtonBar().Child<Button>("LeftButton").SetInteractable(true);
    }
    // The caller's picture has to be in place before the special style runs, because Illustrate
    // fills the picture only while it is still inactive.
    ShowPicture();
    SwitchSpecialStyle(AlertParts::Read<SpecialStyle>(params, "SpecialStyle"));
    Arrange();
}

void AlertPage::CallActionForTutorial() {
    // The local copy keeps the action alive even if running it closes the alert and takes the page
    // with it.
    if (const Action action = mHoldActionForTutorial) {
        action();
    }
}

void AlertPage::CurrencyButtonForTutorial() {
    // Raises the event that SetUpCurrencyButton filled from "LeftAction", so the tutorial takes
    // the same path as a press.
    CurrencyButtonNode().Require<Button>().onClick.Raise();
}

Node& AlertPage::Body() const {
    // The node's name contains the style's text, so a style and its node in the prefab have to be
    // renamed together.
    return Child(fmt::format("root/bg_alert/{}Alert", ToString(m_AlertStyle)));
}

Node& AlertPage::ButtonBar() const {
    // The Single_ styles have no bar of their own. Their buttons lie side by side in the Single
    // bar, so Single_AdTicket also resolves to ButtonBar/Single/ButtonBar_Single.
    const bool hasOwnBar = m_ButtonStyle == ButtonStyle::Double || m_ButtonStyle == ButtonStyle::Special;
    const ButtonStyle bar = hasOwnBar ? m_ButtonStyle : ButtonStyle::Single;
    return Body().Child(fmt::format("ButtonBar/{0}/ButtonBar_{0}", ToString(bar)));
}

Node& AlertPage::CurrencyButtonNode() const {
    return Body().Child("ButtonBar/Single/ButtonBar_Single/CommonUpdateButton");
}

void AlertPage::SetUpButtons() {
    const Node& bar = ButtonBar();
    switch (m_ButtonStyle) {
    case ButtonStyle::Single:
        SetUpSingleButton();
        break;
    case ButtonStyle::Double:
        AlertParts::SetButton(bar.Child("LeftButton"), uiParams, "LeftText", "LeftAction");
        MarkDigitText(bar.Child("LeftButton"), false);
        AlertParts::SetButton(bar.Child("RightButton"), uiParams, "RightText", "RightAction");
        if (AlertParts::Read<bool>(uiParams, "RightDestroys")) {
            bar.Child<Image>("RightButton").SetSprite(Sprite::Load("kit/button_red"));
        }
        break;
    case ButtonStyle::Single_MultiCurrency:
        SetUpCurrencyButton();
        break;
    case ButtonStyle::Single_PlayRewardedVideo:
        AlertParts::SetAction(bar.Child("VideoButton"), uiParams, "VideoAction");
        break;
    case ButtonStyle::Single_AdTicket:
        // The ticket button reads the same "VideoAction" key as the video button, so a caller can
        // switch between the two styles and keep the action.
        AlertParts::SetAction(bar.Child("AdTicketButton"), uiParams, "VideoAction");
        bar.Child<Text>("AdTicketButton/Text").SetText(Player().GetAdTicketDisplay(1));
        break;
    case ButtonStyle::Special:
        SetUpSpecialButtons();
        break;
    }
}

// Only a plain or a two-button row is wired; the buttons of any other row stay as the template has them.
void AlertPage::SetUpDetailedButtons() {
    if (m_ButtonStyle != ButtonStyle::Single && m_ButtonStyle != ButtonStyle::Double) {
        return;
    }
    const Node& bar = ButtonBar();
    AlertParts::SetButton(bar.Child("LeftButton"), uiParams, "LeftText", "LeftAction");
    MarkDigitText(bar.Child("LeftButton"), false);
    if (m_ButtonStyle == ButtonStyle::Double) {
        AlertParts::SetButton(bar.Child("RightButton"), uiParams, "RightText", "RightAction");
    }
}

// "LeftIcon" is a bundle's name and a sprite's, joined by a point. A button with an icon shows an amount.
void AlertPage::SetUpSingleButton() {
    Node& button = ButtonBar().Child("LeftButton");
    AlertParts::SetButton(button, uiParams, "LeftText", "LeftAction");
    button.Child("Icon").SetActive(false);
    MarkDigitText(button, false);
    const std::string icon = AlertParts::Read<std::string>(uiParams, "LeftIcon");
    const size_t point = icon.find('.');
    // A name without a point, an empty one included, leaves the button as a plain caption with its
    // icon hidden.
    if (point == std::string::npos) {
        return;
    }
    // Takes what lies between the first point and the second. For "atlas.gem.png" the points are
    // at 5 and 9, so 9 - 5 - 1 = 3 characters give "gem", and "atlas/gem" is loaded. With no
    // second point the count is huge and substr stops at the end of the text.
    const std::string sprite = icon.substr(point + 1, icon.find('.', point + 1) - point - 1);
    button.Child<Image>("Icon/Image").SetSprite(Sprite::Load(icon.substr(0, point) + "/" + sprite));
    button.Child("Icon").SetActive(true);
    MarkDigitText(button, true);
}

void AlertPage::SetUpCurrencyButton() {
    const auto price = AlertParts::Read<CurrencyPriceModel>(uiParams, "CurrencyModel");
    AlertParts::SetAction(CurrencyButtonNode(), uiParams, "LeftAction");
    auto& button = CurrencyButtonNode().Require<CommonUpdateButton>();
    button.UpdateComponents(CommonUpdateButton::PageType::Energy, price,
                            AlertParts::Read<bool>(uiParams, "ShowFreeEnergy"),
                            AlertParts::Read<bool>(uiParams, "ShowFreeRuby"));
    button.MarkUnaffordable(price);
    if (AlertParts::Read<bool>(uiParams, "DisableRubyIcon")) {
        button.DisableRubyIcon();
    }
}

// Without a caption, the right button shows what it takes: a ticket if the player has one, else a video.
void AlertPage::SetUpSpecialButtons() {
    Node& left = ButtonBar().Child("LeftButton");
    Node& right = ButtonBar().Child("RightButton");
    AlertParts::SetButton(left, uiParams, "LeftText", "LeftAction");
    AlertParts::SetButton(right, uiParams, "RightText", "RightAction");
    using Tip = std::pair<Node*, const char*>;
    for (const auto& [tip, key] :
         {Tip{&left.Child("Left"), "LeftTip"}, Tip{&right.Child("Right"), "RightTip"}}) {
        // The key's presence decides whether the tip shows, so a tip given with an empty text
        // still switches its node on.
        tip->SetActive(uiParams.Has(key));
        AlertParts::SetText(*tip, uiParams, key);
    }

    const bool hasCaption = uiParams.Has("RightText");
    // Exactly one of Text, Icon and AdTicket ends up active: a caption rules out the ticket, and a
    // ticket rules out the icon. The player's tickets are not even asked for when there is a
    // caption.
    const bool usesTicket = !hasCaption && Player().HasAdTicket();
    right.Child("Text").SetActive(hasCaption);
    right.Child("Icon").SetActive(!hasCaption && !usesTicket);
    right.Child("AdTicket").SetActive(usesTicket);
    if (usesTicket) {
        right.Child<Text>("AdTicket/Text").SetText(Player().GetAdTicketDisplay(1));
    }
}

void AlertPage::SetUpButtonDetails() {
    const Node* details = ButtonBar().Find(fmt::format("{0}/ButtonDetail_{0}", ToString(m_ButtonStyle)));
    if (details) {
        AlertParts::SetText(details->Child("Left"), uiParams, "LeftDetail");
        AlertParts::SetText(details->Child("Right"), uiParams, "RightDetail");
    }
}

void AlertPage::SetUpClosing() {
    const auto style = AlertParts::Read<CloseButtonStyle>(uiParams, "CloseButtonStyle");
    SetActiveAt("root/bg_alert/btn_close", style == CloseButtonStyle::Display);
    // In the other styles the backdrop is left unwired too, so a tap beside the panel does not
    // dismiss an alert that hides its close button.
    if (style == CloseButtonStyle::Display) {
        WhenClicked("root/bg_alert/btn_close", &OnCloseClicked);
        WhenClicked("bg_block", &OnCloseClicked);
    }
}

void AlertPage::ShowPicture() {
    Node& picture = Body().Child("Picture");
    // A "Plant" takes precedence when both keys are given. With neither, the picture is left
    // untouched and a special style may still fill it.
    if (uiParams.Has("Plant")) {
        picture.Child<PlantImageView>("Plant").UpdateWithPlantViewModel(
            AlertParts::Read<PlantImageViewModel>(uiParams, "Plant"));
        picture.SetActive(true);
    } else if (const Sprite sprite = AlertParts::Read<Sprite>(uiParams, "Picture")) {
        AlertParts::ShowPicture(picture, sprite);
    }
}

// The top edge belongs to the plate wherever the mascot does not peek over it.
void AlertPage::PutTitleOnPlate() {
    Body().Child("plate").SetActive(true);
    Node& title = Body().Child("Title");
    title.SetSize(PLATE_TITLE_SIZE);
    title.SetAnchoredY(PLATE_TITLE_LIFT);
}

void AlertPage::Arrange() {
    Node& detail = Body().Child("Detail");
    const bool hasPicture = Body().Child("Picture").ActiveSelf();
    // The height must be set before the parts are summed below. A preferred height of 90 is raised
    // to 130, and one of 900 is held at 640.
    detail.SetHeight(std::clamp(detail.Require<Text>().PreferredHeight(), LEAST_TEXT_ROOM, MOST_TEXT_ROOM));
    SetActiveAt("root/bg_alert/mascot", !hasPicture);
    if (hasPicture) {
        PutTitleOnPlate();
    }
    const float titleRoom = hasPicture ? PLATE_ROOM : TITLE_ROOM;

    std::vector<Node*> parts;
    // Starts with the fixed rooms at the top and bottom. Without a picture that is 190 + 230 =
    // 420, and a text 200 high adds 200 + 20, which makes 640.
    float needed = titleRoom + BUTTONS_ROOM;
    // The order of these names is the order on screen from top to bottom. Inactive parts take
    // neither height nor spacing.
    for (const char* name : {"Picture", "Detail", "Detail_SpendRuby", "SubText"}) {
        if (Node& part = Body().Child(name); part.ActiveSelf()) {
            parts.push_back(&part);
            needed += part.Height() + PART_SPACING;
        }
    }
    if (m_AlertStyle == AlertTitle::TitleAndButtonDetail || m_ButtonStyle == ButtonStyle::Special) {
        needed += BUTTON_TIPS_ROOM;
    }

    const Value* givenHeight = uiParams.Lookup("AlertHeight");
    // A height that is not held as an int counts as not given, and the panel then takes what its
    // parts need.
    const std::optional<int> fixedHeight = givenHeight ? givenHeight->TryAs<int>() : std::nullopt;
    const float height = fixedHeight ? static_cast<float>(*fixedHeight) : needed;
    // A given height too short for the whole is taken from the spaces between the parts, down to half, and
    // then from the picture, which shrinks to fit, so that nothing runs under the buttons.
    float spacing = PART_SPACING;
    // With three parts, 900 needed and 850 given, the spaces can yield 3 * 20 / 2 = 30 of the
    // missing 50. Each space drops from 20 to 10, and 870 is still needed. The test for no parts
    // also keeps the division below from dividing by zero.
    if (height < needed && !parts.empty()) {
        const float squeeze = std::min(needed - height, static_cast<float>(parts.size()) * PART_SPACING / 2);
        spacing -= squeeze / static_cast<float>(parts.size());
        needed -= squeeze;
    }
    Node& picture = Body().Child("Picture");
    // Continuing with 870 needed and 850 given, a picture 200 high is scaled to 1 - 20 / 200 =
    // 0.9, which frees the last 20. The scale never goes below 0.4, and the lower bound of 1 on
    // the height avoids a division by zero.
    const float pictureScale =
        hasPicture && height < needed
            ? std::max(LEAST_PICTURE_SCALE, 1 - (needed - height) / std::max(picture.Height(), 1.0f))
            : 1.0f;
    // Set even when nothing shrinks, so that a scale left from an earlier layout returns to 1.
    picture.SetLocalScale(pictureScale);
    needed -= picture.Height() * (1 - pictureScale);
    // Spare height is split evenly above and below the parts: with 800 given, 700 needed and a
    // title room of 190, the first part starts at 240.
    float depth = titleRoom + (height - needed) / 2;
    for (Node* part : parts) {
        // Depth counts downwards from the top edge, hence the minus sign. The step below uses the
        // scaled height, so the parts under a shrunken picture move up with it.
        part->SetAnchoredY(-depth);
        depth += part->Height() * part->LocalScale().y + spacing;
    }
    RootTransform().SetHeight(height);
    OnRectChanged();
}

void AlertPage::OnRectChanged() {
    RootTransform().SetLocalScale(AppContext::IsWideScreen() ? WIDE_SCREEN_SCALE : 1.0f);
}

} // namespace Tavrelo::Game
