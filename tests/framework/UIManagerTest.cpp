/*
 * Drives UIManager with probe pages from test bundles and checks the order of page hooks, queued
 * openings, back navigation, closing from a page's own callbacks and the boost border. Probes of
 * both kinds write to one shared PageScript, which the tests empty with TakeSeen and through which
 * they can act inside OnEnable. An opening asked for directly happens within the call, while one
 * asked for in a scheduled routine waits, so those tests step frames before looking at the result.
 */
#include "framework/UIManager.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Pointer.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/BasePage.h"
#include "support/ExpectedError.h"
#include "support/MessageLog.h"
#include "support/PlayerTest.h"
#include "support/StepFrames.h"
#include "support/TestBundles.h"

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;

constexpr UIType LAB = UIType::LabCanvas;
constexpr UIType BOOK = UIType::BookCanvas;

// What the probe pages do and what they saw.
struct PageScript {
    std::vector<std::string> seen;
    std::function<void(UIType)> whenEnabled;
};

class ProbePage : public BasePage {
public:
    using BasePage::ClosePage;
    using BasePage::WhenClicked;

    // The kind comes from the template's attribute, so one class serves both page types.
    UIType GetUIType() const override { return kind; }

    void SetUIParams(const Params& params) override {
        BasePage::SetUIParams(params);
        // The failure comes after the base has taken the parameters and before "params" is noted,
        // leaving a page that exists but was not fully set up.
        if (params.Get<std::string>("topic") == "unreadable") {
            throw std::runtime_error("unreadable topic");
        }
        Note("params");
    }

    Navigations GetNavigations() override {
        // Actions are used from the last to the first: one press notes "back", the next closes the
        // page. The first entry is never reached, as its page is gone by then.
        return {[this] { Note("never"); }, [this] { ClosePage(); }, [this] { Note("back"); }};
    }

    // A handler that carries on after closing its own page.
    void CloseAndCarryOn() {
        // The page and its children must stay usable until this method returns, but nothing
        // started after the closing may run later. The tween and the delayed call would note
        // "never" if they did.
        ClosePage();
        Child("button").SetActive(false);
        ScaleTo(Child("button"), 2, 0.1f).OnComplete([this] { Note("never"); });
        CallAfter(0.1f, [this] { Note("never"); });
        Note("carried on");
    }

    Routine CloseNextFrame() {
        co_await NextFrame();
        CloseAndCarryOn();
        // The page is closed by now, so the routine must not be resumed after this wait.
        co_await NextFrame();
        Note("never");
    }

    UIType kind = UIType::None;

protected:
    void OnEnable() override {
        BasePage::OnEnable();
        // Noted before the action runs, so a page opened by the action appears after this one in
        // the record.
        Note("enable");
        if (const auto& action = Static<PageScript>().whenEnabled) {
            action(kind);
        }
    }

    // Reading the topic here shows that the parameters arrived before the first frame.
    void OnFirstFrame() override { Note("first frame " + uiParams.Get<std::string>("topic")); }

    void OnBoostTimerStart(const Message& message) override {
        BasePage::OnBoostTimerStart(message);
        Note("boost");
    }

private:
    void Note(const std::string& what) const {
        Static<PageScript>().seen.push_back(ToString(kind) + " " + what);
    }
};

LUMFERN_COMPONENT(ProbePage).Field("kind", &ProbePage::kind);

// Takes the action by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary could dangle. The co_return is what makes this a coroutine.
Routine RunAsSharedRoutine(std::function<void()> action) {
    action();
    co_return;
}

class UIManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        const std::string page = R"(<node><Canvas/><ProbePage kind="{}"/>
            <node name="button"><Image/><Button/></node></node>)";
        // The text is not a compile-time constant, so fmt needs runtime() to accept it. The single
        // pair of braces receives the page kind.
        m_bundles.AddTemplate("prefab_lab", "LabCanvas", fmt::format(fmt::runtime(page), LAB));
        m_bundles.AddTemplate("prefab_book", "BookCanvas", fmt::format(fmt::runtime(page), BOOK));
        m_bundles.AddTemplate("prefab_home", "Speedboost_effect", "<node><CanvasGroup/></node>");
        UIManager::SetHasScreen(true);
    }

    static UIManager& Pages() { return UIManager::Instance(); }
    static std::vector<std::string> TakeSeen() { return std::exchange(Static<PageScript>().seen, {}); }

    // Returns a page already past its first frame, with the record emptied, so a test sees just
    // what follows.
    static ProbePage& OpenLab() {
        Pages().OpenUI(LAB);
        StepFrames();
        TakeSeen();
        return Pages().GetOpenUI(LAB)->Require<ProbePage>();
    }

    TestBundles m_bundles;
};

TEST_F(UIManagerTest, APageOpensInsideTheCallOnceAndGetsItsParametersBeforeItsFirstFrame) {
    const MessageLog closings(MessageType::CloseUI);
    Pages().OpenUI(LAB, {{"topic", "ferns"}});
    // A request for a page that is already open is dropped together with its parameters: the first
    // frame still reads "ferns".
    Pages().OpenUI(LAB, {{"topic", "moss"}});
    Pages().OpenUI(UIType::WorldCanvas);
    EXPECT_TRUE(Pages().HasOpenAnyMainPage());
    EXPECT_FALSE(Pages().HasOpenMoreThanOnePage());
    StepFrames();
    EXPECT_THAT(TakeSeen(),
                ElementsAre("LabCanvas enable", "LabCanvas params", "LabCanvas first frame ferns"));

    Pages().CloseUI(LAB);
    // The second call finds nothing to close and must not announce another closing.
    Pages().CloseUI(LAB);
    EXPECT_EQ(Scene::Find("LabCanvas(Clone)"), nullptr);
    EXPECT_EQ(closings.Count(), 1);
}

TEST_F(UIManagerTest, QueuedRequestsMakeOnePageOfAKindAndCanBeDropped) {
    // Inside a routine the requests are queued, so LAB is not open yet right after this. The two
    // requests for LAB make one page, and CloseUI withdraws BOOK before it is built.
    Scheduler::Start(RunAsSharedRoutine([] {
        Pages().OpenUI(LAB);
        Pages().OpenUI(LAB);
        Pages().OpenUI(BOOK);
    }));
    EXPECT_FALSE(Pages().HasOpenUI(LAB));
    Pages().CloseUI(BOOK);
    StepFrames();
    EXPECT_EQ(Scene::FindAll("LabCanvas(Clone)").size(), 1u);
    EXPECT_FALSE(Pages().HasOpenUI(BOOK));
}

TEST_F(UIManagerTest, APageOpenedByAnothersHookComesSecondAndIsServedFirstByTheBackButton) {
    // The hook runs for BOOK as well, where it asks for the page being opened and is ignored. BOOK
    // is built after LAB has received its parameters.
    Static<PageScript>().whenEnabled = [](UIType) { Pages().OpenUI(BOOK); };
    Pages().OpenUI(LAB);
    EXPECT_THAT(TakeSeen(), ElementsAre("LabCanvas enable", "LabCanvas params", "BookCanvas enable",
                                        "BookCanvas params"));

    // The presses go to BOOK's back, BOOK's closing, LAB's back and LAB's closing, in that order.
    for (int press = 0; press < 4; ++press) {
        EXPECT_TRUE(Pages().DoNavigationPage());
    }
    EXPECT_FALSE(Pages().DoNavigationPage());
    EXPECT_THAT(TakeSeen(), ElementsAre("BookCanvas back", "LabCanvas back"));
    EXPECT_FALSE(Pages().HasOpenAnyMainPage());
}

TEST_F(UIManagerTest, APageThatClosesWhileBeingBuiltOrGoesWithItsSceneCanOpenAgain) {
    // Closes each page from its own OnEnable, before the manager has finished opening it.
    Static<PageScript>().whenEnabled = [](UIType kind) { Pages().CloseUI(kind); };
    Pages().OpenUI(LAB);
    EXPECT_EQ(Scene::Find("LabCanvas(Clone)"), nullptr);
    Static<PageScript>().whenEnabled = nullptr;

    // Destroys the node without telling the manager, which must then neither report the page as
    // open nor offer its back actions.
    OpenLab().GetNode().Destroy();
    EXPECT_FALSE(Pages().HasOpenUI(LAB));
    EXPECT_FALSE(Pages().DoNavigationPage());
    OpenLab();
    Pages().ClearAllUIs();
    EXPECT_EQ(Scene::Find("LabCanvas(Clone)"), nullptr);
}

TEST_F(UIManagerTest, APageMayCloseItselfInItsOwnClickTweenRoutineOrServerAnswer) {
    HttpClient::Instance().SetResponder([](const HttpRequest&) { return HttpResponse{200, ""}; });
    // Each entry closes the page from a different kind of callback: a click, a tween's end, a
    // routine and a server answer.
    const std::function<void(ProbePage&)> ways[] = {
        [](ProbePage& page) {
            page.WhenClicked("button", &ProbePage::CloseAndCarryOn);
            // Registered twice on purpose: the first handler closes the page, and the second must
            // then not run for the same click.
            page.WhenClicked("button", &ProbePage::CloseAndCarryOn);
            const Vec2 button = Screen::CentreOf(page.Child("button"));
            Pointer::Press(button);
            Pointer::Release(button);
        },
        [](ProbePage& page) {
            ScaleTo(page.Child("button"), 0, 0.1f).OnComplete([&] { page.CloseAndCarryOn(); });
        },
        [](ProbePage& page) { page.StartRoutine(page.CloseNextFrame()); },
        [](ProbePage& page) {
            // The first answer closes the page that sent both requests, so the second must not be
            // delivered.
            for (int request = 0; request < 2; ++request) {
                HttpClient::Instance().Send(page, {"https://example.test"},
                                            [&](const HttpResponse*) { page.CloseAndCarryOn(); });
            }
        },
    };
    for (const auto& closeItself : ways) {
        closeItself(OpenLab());
        // Half a second is well past the 0.1 second delays, so a leftover tween or call would show
        // up in the record.
        StepSeconds(0.5f);
        EXPECT_THAT(TakeSeen(), ElementsAre("LabCanvas carried on"));
        EXPECT_FALSE(Pages().HasOpenUI(LAB));
    }
}

TEST_F(UIManagerTest, PagesWearTheBlinkingBorderWhileABoostRuns) {
    Node& page = OpenLab().GetNode();
    // Switching the page off and on must not subscribe it twice: "boost" is expected once.
    page.SetActive(false);
    page.SetActive(true);
    User().StartNewBoostTimer();
    EXPECT_THAT(TakeSeen(), ElementsAre("LabCanvas enable", "LabCanvas boost"));
    Pages().OpenUI(BOOK);
    // A page opened while the boost is running gets a border too.
    EXPECT_EQ(Scene::FindAll("Speedboost_effect(Clone)").size(), 2u);

    const CanvasGroup& border = page.Child<CanvasGroup>("Speedboost_effect(Clone)");
    // The border blinks: it is invisible after two seconds and fully visible one second later.
    StepSeconds(2);
    EXPECT_EQ(border.Alpha(), 0);
    StepSeconds(1);
    EXPECT_EQ(border.Alpha(), 1);

    Send(MessageType::BoostTimer_End);
    StepSeconds(0.3f);
    EXPECT_EQ(Scene::Find("Speedboost_effect(Clone)"), nullptr);
}

TEST_F(UIManagerTest, APageWithoutATemplateStaysClosedWithoutAWord) {
    std::vector<std::string> lines;
    const Log::Hook hook([&](Log::Level, const std::string& line) { lines.push_back(line); });
    Pages().OpenUI(UIType::KingsCanvas);
    EXPECT_THAT(lines, testing::IsEmpty());
    StepFrames();
    EXPECT_FALSE(Pages().HasOpenUI(UIType::KingsCanvas));

    lines.clear();
    // Closing a page that is not open leaves one line in the log, whereas the failed opening above
    // left none.
    Pages().CloseUI(BOOK);
    EXPECT_THAT(lines, ElementsAre("dicOpenUIs TryGetValue Failure! _uiType :BookCanvas"));
}

TEST_F(UIManagerTest, APageThatCannotReadItsParametersHasNoBackActionAndHoldsUpNoOther) {
    const ExpectedError unreadable("unreadable topic");
    // BOOK is queued ahead of the page whose parameters throw. The failure must neither escape the
    // queue nor undo either opening.
    Scheduler::Start(RunAsSharedRoutine([] {
        Pages().OpenUI(BOOK);
        Pages().OpenUI(LAB, {{"topic", "unreadable"}});
    }));
    StepFrames();
    EXPECT_TRUE(Pages().HasOpenUI(LAB));
    EXPECT_TRUE(Pages().HasOpenUI(BOOK));
    TakeSeen();

    // Both presses are served by BOOK, first its back action and then its closing. LAB is still
    // open but registered no actions, so the third press finds nothing.
    EXPECT_TRUE(Pages().DoNavigationPage());
    EXPECT_TRUE(Pages().DoNavigationPage());
    EXPECT_FALSE(Pages().DoNavigationPage());
    EXPECT_THAT(TakeSeen(), ElementsAre("BookCanvas back"));
    EXPECT_TRUE(Pages().HasOpenUI(LAB));
}

} // namespace
} // namespace Tavrelo::Game
