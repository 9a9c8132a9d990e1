#include "app/rules/Env.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "ui/lists/CustomScrollRect.h"

namespace Tavrelo::Game {
namespace {

constexpr float CREDITS_START_Y = 40;
constexpr float CREDITS_UNITS_PER_SECOND = 300;
constexpr float CREDITS_LOGO_GAP = 150;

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

// Rolls the credits up by themselves, and closes their page at the end. They can be dragged onwards too.
class CreditsScrollView : public BaseBehaviour {
protected:
    // The roll begins and ends with half a view of empty room.
    void OnFirstFrame() override {
        const float room = GetNode().Size().y / 2;
        Text& text = Child<Text>("Viewport/Content/TextContent");
        text.SetText(CreditsText());
        const float textHeight = text.PreferredHeight();
        text.GetNode().SetSize({text.GetNode().Size().x, textHeight});
        text.GetNode().SetAnchoredY(-room);

        Node& logo = Child("Viewport/Content/ImageCompany");
        logo.SetAnchoredY(-room - textHeight - CREDITS_LOGO_GAP);
        closeHeight = textHeight + CREDITS_LOGO_GAP + logo.Size().y;
        Content().SetSize({Content().Size().x, closeHeight + 2 * room + CREDITS_START_Y});
        Content().SetAnchoredY(CREDITS_START_Y);
    }

    void OnUpdate() override {
        const float y = std::max(Content().AnchoredPosition().y, CREDITS_START_Y) +
                        FrameLoop::DeltaSeconds() * CREDITS_UNITS_PER_SECOND;
        Content().SetAnchoredY(y);
        if (y > closeHeight) {
            UIManager::Instance().CloseUI(UIType::CreditsCanvas);
        }
    }

private:
    Node& Content() const { return Child("Viewport/Content"); }

    float closeHeight = 0;
};

class CreditsPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::CreditsCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override {
        WhenClicked(CLOSE_BUTTON_PATH, [this] { ClosePage(); });
    }
};

LUMFERN_COMPONENT(CreditsScrollView);
LUMFERN_COMPONENT(CreditsPage);

} // namespace Tavrelo::Game
