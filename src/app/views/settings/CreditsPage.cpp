/*
 * Shows a page whose credits roll by themselves. CreditsScrollView lays out the text and the logo
 * across frames, works out closeHeight, and then sets isBeginAnimation, which gates both the
 * movement in OnUpdate and the clamp on dragging. Once the content passes closeHeight the page is
 * closed through UIManager, while the back button and navigation close it directly.
 */
#include "app/rules/Env.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "state/views/HomeSoil.h"
#include "ui/lists/CustomScrollRect.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
namespace {

// Both the height at which the roll begins and the lowest one that HoldAtStart allows.
constexpr float CREDITS_START_Y = 40;
// A frame of 0.02 seconds moves the content by 6 units.
constexpr float CREDITS_UNITS_PER_SECOND = 300;
constexpr float CREDITS_LOGO_GAP = 150;
// Extra content height, which also lengthens the roll, as closeHeight grows with it.
constexpr float CREDITS_TAIL = 530;

struct CreditsUIDefines {
    const char* title;
    const char* content;
};

constexpr CreditsUIDefines CREDITS_GROUPS[] = {
    {"credits.developer.name", "credits.developer.content"},
    {"credits.publisher.name", "credits.publisher.content"},
    {"credits.font.name", "credits.font.content"},
    {"credits.special.name", "credits.special.content"},
};

std::string CreditsText() {
    std::string text = Tr("credits.version", Env::VERSION);
    for (const CreditsUIDefines& group : CREDITS_GROUPS) {
        text += fmt::format("\n\n<color=#9CDD36FF>{0}</color>\n{1}", Tr(group.title), Tr(group.content));
    }
    return text;
}

} // namespace

// Rolls the credits up by themselves, and closes their page at the end. They can be dragged onwards, but
// not back above their start.
class CreditsScrollView : public BaseBehaviour {
protected:
    void OnEnable() override {
        BaseBehaviour::OnEnable();
        // Cleared so that enabling the view again cannot roll with old values before LayOut has
        // finished.
        closeHeight = 0;
        isBeginAnimation = false;
        Sibling<CustomScrollRect>().onValueChanged.Add(this, [this](Vec2) { HoldAtStart(); });
        StartRoutine(LayOut());
    }

    void OnDisable() override {
        Sibling<CustomScrollRect>().onValueChanged.Remove(this);
        BaseBehaviour::OnDisable();
    }

    void OnUpdate() override {
        if (!isBeginAnimation) {
            return;
        }
        // Adds to the present position, not to a stored one, so the roll carries on from wherever
        // a drag left it.
        const float y = Content().AnchoredPosition().y + FrameLoop::DeltaSeconds() * CREDITS_UNITS_PER_SECOND;
        Content().SetAnchoredY(y);
        if (y > closeHeight) {
            // Cleared before the closing, so that later frames do not ask for it again.
            isBeginAnimation = false;
            UIManager::Instance().CloseUI(UIType::CreditsCanvas);
        }
    }

private:
    Node& Content() const { return Child("Viewport/Content"); }

    // The text needs a frame for its layout, and the company's picture another once it is placed.
    Routine LayOut() {
        Text& text = Child<Text>("Viewport/Content/TextContent");
        text.SetText(CreditsText());
        co_await NextFrame();
        Node& textNode = text.GetNode();
        textNode.SetSize({textNode.Size().x, text.PreferredHeight()});
        const float textHeight = textNode.Size().y;
        Node& logo = Child("Viewport/Content/ImageCompany");
        // Y falls downwards: a text at 0 that is 1000 high puts the logo at -1150.
        logo.SetAnchoredY(textNode.AnchoredPosition().y - textHeight - CREDITS_LOGO_GAP);
        co_await NextFrame();

        // A text of 1000, a logo of 200 and a content at Y 0 give 1730. In a parent 800 high,
        // closeHeight is then 930.
        const float contentHeight =
            textHeight + CREDITS_TAIL + logo.Size().y + std::abs(Content().AnchoredPosition().y);
        Content().SetSize({Content().Size().x, contentHeight});
        Content().SetAnchoredY(CREDITS_START_Y);
        closeHeight = contentHeight - GetNode().Parent()->Size().y;
        // Must come last: with closeHeight still 0, the start at 40 would already be past it, and
        // the page would close at once.
        isBeginAnimation = true;
    }

    void HoldAtStart() {
        if (!isBeginAnimation) {
            return;
        }
        CustomScrollRect& scroll = Sibling<CustomScrollRect>();
        // If putting the content back raises the event again, Y equals the start and this test
        // fails, so the handler does not repeat itself.
        if (Content().AnchoredPosition().y < CREDITS_START_Y) {
            scroll.OnEndDrag(PointerEvent{});
            Content().SetAnchoredY(CREDITS_START_Y);
        }
    }

    float closeHeight = 0;
    bool isBeginAnimation = false;
};

class CreditsPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::CreditsCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override {
        WhenClicked("root/BackUIButtonPanel/BackUIButton", [this] { ClosePage(); });
    }

    void OnEnable() override {
        BasePage::OnEnable();
        LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_back/bg_soil"));
    }
};

LUMFERN_COMPONENT(CreditsScrollView);
LUMFERN_COMPONENT(CreditsPage);

} // namespace Tavrelo::Game
