/*
 * Runs the Fitbit sign-in and step sync with the real HTTP client against a small server in the
 * same process. Signing in opens an address in a browser that merely records it, and the test then
 * plays the returning link itself. Sync sets the server's next answer, starts a check and waits
 * for the client to finish. The server's handler runs on its own thread, so the answer and the
 * list of paths are shared under a mutex.
 */
#include "support/GardenTest.h"

#include "device/Browser.h"
#include "device/Settings.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/FitbitFuncs.h"
#include "engine/core/FieldTable.h"
#include "engine/net/HttpClient.h"

#include <thread>

#include <httplib.h>

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;
using testing::Not;

class RecordingBrowser : public Device::Browser {
public:
    void Open(const std::string& address) override { opened = address; }
    void OpenPage(const std::filesystem::path& page) override { opened = page.string(); }

    std::string opened;
};

// The real client against a server on loopback that knows one token. Every test starts at noon on 12 March.
class Fitbit : public GardenTest {
protected:
    static constexpr const char* TOKEN = "eyJ.good-token";

    Fitbit() {
        m_server.Get("/1/user/-/.*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            m_paths.push_back(request.path);
            const bool isKnown = request.get_header_value("Authorization") == fmt::format("Bearer {}", TOKEN);
            response.status = isKnown ? 200 : 401;
            response.body =
                isKnown ? m_answer : R"({"errors":[{"errorType":"expired_token","message":"Expired"}]})";
        });
        // One request per connection, so no open connection is left waiting when the server stops.
        m_server.set_keep_alive_max_count(1);
        // Bound before the thread starts, so the free port that was picked is known for the
        // settings below.
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
        Device::Settings::Current().hosts["fitbitApi"] = fmt::format("http://127.0.0.1:{}", port);
        Device::Settings::Current().hosts["fitbitAuth"] = "https://auth.example";
    }

    ~Fitbit() override { StopServer(); }

    void StopServer() {
        // Does nothing the second time. A test may stop the server early and the destructor still
        // calls this, as a thread must be joined before it is destroyed.
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }

    static EnergyModel& Energy() { return Model().GetEnergyModel(); }
    static EnergySyncOptionAuthState State() { return Energy().GetAuthState(EnergySyncOptions::Fitbit); }
    static void Return(const std::string& rest) {
        AppContext::Instance().OnOpenURL("lumfern://handleFitbitAuth" + rest);
    }

    // Answers the field that the link must bring back.
    std::string BeginSignIn() {
        User().AuthDevice(EnergySyncOptions::Fitbit);
        // Takes everything up to the end of the address, so the state must stay its last field. If
        // it is absent, substr throws.
        return browser.opened.substr(browser.opened.find("state="));
    }

    void SignIn(const std::string& token = TOKEN) {
        // The sign-in begins while the arguments are built, so the link returns with the state
        // just issued.
        Return(fmt::format("#scope=activity&access_token={}&{}", token, BeginSignIn()));
    }

    void Sync(std::string answer) {
        {
            // The lock must end before the check starts. The handler needs the same mutex, and
            // waiting for the client while holding it would never finish.
            const std::scoped_lock lock(m_mutex);
            m_answer = std::move(answer);
        }
        User().CheckAsyncSteps(true);
        HttpClient::Instance().WaitUntilIdle();
    }

    std::vector<std::string> Paths() {
        const std::scoped_lock lock(m_mutex);
        // Returns a copy made under the lock, so the caller can read it while the server runs.
        return m_paths;
    }

    RecordingBrowser& browser = Device::Install<Device::Browser, RecordingBrowser>();
    MessageLog failed{MessageType::Model_CollectedEnergyFromStepsFail};

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_answer;
    std::vector<std::string> m_paths;
};

constexpr const char* FIRST_DAY = R"({"activities-steps":[{"dateTime":"2025-03-12","value":"900"}]})";

TEST_F(Fitbit, OnlyTheLinkOfTheLatestSignInCountsAndOnlyOnce) {
    Return("#access_token=unasked&state=");
    EXPECT_EQ(Energy().CurrentOption, EnergySyncOptions::None);

    const std::string oldState = BeginSignIn();
    const std::string state = BeginSignIn();
    // The timestamp is matched without its last two digits. Noon is 1741780800, so the test has
    // 100 seconds of leeway.
    EXPECT_THAT(browser.opened,
                testing::StartsWith("https://auth.example/oauth2/authorize?response_type=token"
                                    "&client_id=9QKM4R&redirect_uri=lumfern%3A%2F%2FhandleFitbitAuth"
                                    "&scope=activity&expires_in=31536000&timestamp=17417808"));
    Return("#access_token=forged");
    Return("#access_token=forged&" + oldState);
    EXPECT_EQ(State(), EnergySyncOptionAuthState::NotAuthed);

    Return(fmt::format("#access_token={}&{}", TOKEN, state));
    // The state is used up by the link before it, so neither this token nor the error without a
    // state changes anything. The sync below proves it, because the server knows only the first
    // token.
    Return("#access_token=replayed&" + state);
    Return("#error=forged");
    Sync(FIRST_DAY);
    EXPECT_EQ(Energy().TotalSteps, 900);
    EXPECT_THAT(ToJsonText(Model()), Not(HasSubstr(TOKEN)));
}

TEST_F(Fitbit, ARefusedSignInForgetsTheToken) {
    SignIn();
    // The fragment at the end must not be read as part of the state, or the refusal would not be
    // recognised.
    Return("?error=access_denied&" + BeginSignIn() + "#_=_");
    EXPECT_EQ(State(), EnergySyncOptionAuthState::AuthFailed);

    // Puts the state back by hand, so that only the forgotten token can stop the sync. The refusal
    // and this sync make the two failures counted below.
    User().SwitchAuthState(EnergySyncOptions::Fitbit, EnergySyncOptionAuthState::AuthSuccessed);
    Sync(FIRST_DAY);
    EXPECT_EQ(failed.Count(), 2);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorType"), "Non token");
    EXPECT_TRUE(Paths().empty());
    // A token with a line break is turned down, since it would otherwise end the header line it is
    // sent in.
    EXPECT_EQ(FitbitFuncs::ParserRequest("lumfern://handleFitbitAuth#access_token=a\r\nHost: b"), "");
}

TEST_F(Fitbit, DayTotalsAreCreditedOnceAndCached) {
    SignIn();
    Sync(FIRST_DAY);
    Clock::Advance(TimeSpan::FromDays(1));
    // Sends no request of its own, as the list of paths below has just the two from Sync.
    User().CheckAsyncSteps(false);
    Sync(
        R"({"activities-steps":[{"dateTime":"2025-03-12","value":"1000"},{"dateTime":"2025-03-13","value":40}]})");

    // 12 March rose from 900 to 1000, so only 100 are added for it, and the 40 of the new day make
    // 1040. The second request starts at the 12th again to catch such late steps.
    EXPECT_EQ(Energy().TotalSteps, 1040);
    EXPECT_EQ(Energy().RecordsSteps, 40);
    EXPECT_THAT(Paths(), ElementsAre("/1/user/-/activities/steps/date/2025-03-12/2025-03-12.json",
                                     "/1/user/-/activities/steps/date/2025-03-12/2025-03-13.json"));
    const MessageLog cached(MessageType::Model_ReceiveCachedSteps);
    User().RequestCachedSpecialDaySteps(DateTime(2025, 3, 12));
    EXPECT_EQ(cached.Last().Get<int>("Steps"), 1000);

    // An error answer forgets the last good one, so the share page counts nothing for that day.
    Sync(R"({"errors":[{"errorType":"system","message":"Down"}]})");
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorMessage"), "Down");
    User().RequestCachedSpecialDaySteps(DateTime(2025, 3, 12));
    EXPECT_EQ(cached.Last().Get<int>("Steps"), 0);
}

TEST_F(Fitbit, AnExpiredTokenLeadsToTheSignInDialog) {
    SignIn("expired");
    Sync(FIRST_DAY);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorType"), "expired_token");

    Sync(FIRST_DAY);
    // Signing in has already recorded such an address, so it is cleared to show that the button
    // opens a new one.
    browser.opened.clear();
    PressAlert("RightAction");
    EXPECT_THAT(browser.opened, HasSubstr("/oauth2/authorize"));

    Sync(FIRST_DAY);
    PressAlert("LeftAction");
    EXPECT_EQ(Energy().CurrentOption, EnergySyncOptions::None);
    // Only the first sync reached the server. Once the token was refused, the later ones led
    // straight to the dialog.
    EXPECT_EQ(Paths().size(), 1u);
}

TEST_F(Fitbit, GarbageFailsTheSourceButNoAnswerDoesNot) {
    for (const char* garbage : {"", "<html>", "{}", R"({"errors":[]})",
                                R"({"activities-steps":[{"dateTime":"2025-03-12","value":"many"}]})"}) {
        // Each bad answer leaves the source failed, so every round needs a new sign-in.
        SignIn();
        Sync(garbage);
        EXPECT_EQ(State(), EnergySyncOptionAuthState::AuthFailed) << garbage;
    }
    SignIn();
    StopServer();
    Sync(FIRST_DAY);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorMessage"), "Response is Null!");
    EXPECT_EQ(State(), EnergySyncOptionAuthState::AuthSuccessed);
    // Neither the bad answers nor the silent server count as a sync, so the date was never set.
    EXPECT_TRUE(Energy().LastSyncDate.IsNever());
}

} // namespace
} // namespace Tavrelo::Game
